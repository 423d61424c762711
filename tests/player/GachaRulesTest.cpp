// The draw rules over the shipped tables, with rows changed where a case needs its own numbers:
// prices, what a batch takes and grants, refusals that change nothing, gacha levels and the
// level rewards.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "ShippedDataTest.h"
#include "data/DataSet.h"
#include "data/DatabaseCard/CardData.h"
#include "data/Database/CommonData.h"
#include "data/DatabaseGacha/CardGachaLevelData.h"
#include "data/DatabaseGacha/WeaponGachaLevelData.h"
#include "data/DatabaseTreasure/TreasureData.h"
#include "data/TableDataManager.h"
#include "data/TableReset.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "player/GachaRules.h"
#include "player/RecordChanges.h"
#include "support/RecordedCalls.h"

namespace {

// Tests how draws are priced, paid, granted and counted, and how gacha levels and their rewards
// follow from the number of draws. Buy and ClaimLevelRewards work on the fixture's record and
// return a result with a refusal code, while the fixture counts the saves and RecordedCalls keeps
// the log and quest reports. Draws are random, so the tests seed the generator or check what holds
// for any outcome. Cases that need exact numbers overwrite rows of the loaded tables before
// calling the rules.
class GachaRulesTest : public playertest::ShippedDataTest {};

TEST_F(GachaRulesTest, BatchPricesAndLogIds) {
  SetCommon(21, 100);
  SetCommon(22, 50.9f);  // used as a whole number
  SetCommon(24, 200);
  struct Case {
    E_Gacha type;
    int order;
    int price;
    int typeId;
  };
  // Orders 0, 1 and 2 draw 1, 11 and 55 items. Cards, weapons and horses pay for 1, 10 and 50 of
  // them, so weapons at 50 cost 2500 for order 2. Treasures pay for every draw: 11 * 200 = 2200
  // and 55 * 200 = 11000. The log id is three per type plus the order, counted from 1, so a
  // treasure at order 1 gives 3 * 3 + 1 + 1 = 11.
  for (const Case& c : std::initializer_list<Case>{{E_Gacha::card, 0, 100, 1},
                                                   {E_Gacha::card, 1, 1000, 2},
                                                   {E_Gacha::card, 2, 5000, 3},
                                                   {E_Gacha::weapon, 2, 2500, 6},
                                                   {E_Gacha::horse, 0, 50, 7},
                                                   {E_Gacha::treasure, 1, 2200, 11},
                                                   {E_Gacha::treasure, 2, 11000, 12}}) {
    if (c.type == E_Gacha::horse) SetCommon(23, 50);
    EXPECT_EQ(GachaRules::GetPrice(c.type, c.order), c.price) << static_cast<int>(c.type);
    EXPECT_EQ(GachaRules::DiaLogTypeId(c.type, c.order), c.typeId);
  }
  EXPECT_EQ(GachaRules::BatchSize(0), 1);
  EXPECT_EQ(GachaRules::BatchSize(1), 11);
  EXPECT_EQ(GachaRules::BatchSize(2), 55);
  // A price of 0 or below is free, never negative.
  SetCommon(21, -5);
  EXPECT_EQ(GachaRules::GetPrice(E_Gacha::card, 2), 0);
}

TEST_F(GachaRulesTest, ItemGradesByRankBand) {
  // The last two digits are the rank, in bands of four per grade from 1 to 20. Ids just outside
  // the band, such as 200 and 221, and ids of other item kinds have grade 0.
  for (auto [id, grade] : std::initializer_list<std::pair<int, int>>{
           {201, 1}, {204, 1}, {205, 2}, {212, 3}, {216, 4}, {217, 5}, {220, 5}, {301, 1},
           {320, 5}, {401, 0}, {508, 0}, {221, 0}, {200, 0}})
    EXPECT_EQ(static_cast<int>(GachaRules::GetItemGrade(id)), grade) << id;
}

TEST_F(GachaRulesTest, ABatchIsPaidGrantedAndSavedOnce) {
  SetCommon(22, 50);
  engine::Random::Seed(7);
  GachaRules::Draw draw = GachaRules::Buy(record(), E_Gacha::weapon, 1);
  ASSERT_TRUE(draw.accepted());
  // Eleven weapons for the price of ten: 10 * 50 = 500.
  EXPECT_EQ(record().user.diaCount, BigInteger(100000 - 500));
  ASSERT_EQ(draw.items.size(), 11u);
  ASSERT_EQ(draw.isNew.size(), 11u);
  // The same weapon can come up more than once in a batch, so the draws are tallied by id before
  // they are compared with the inventory.
  std::map<int, int> drawn;
  for (int id : draw.items) ++drawn[id];
  for (auto [id, n] : drawn) {
    const EquipmentInfo* held = record().inventory.GetInventoryItem(E_InventoryItemType::weapon, id);
    ASSERT_NE(held, nullptr) << id;
    EXPECT_EQ(held->count, n) << id;  // a new weapon keeps every copy as a spare
  }
  EXPECT_EQ(record().store.weaponGacha.totalExp, 11);
  // Diamonds, items and experience reach the disk together, once.
  EXPECT_EQ(saves.now, 1);
  EXPECT_EQ(saves.later, 0);
  RecordedCalls& calls = RecordedCalls::Instance();
  ASSERT_EQ(calls.Count("LogDiaData"), 1);
  EXPECT_EQ(calls.Details("LogDiaData")[0], R"({"type":2,"type_id":5,"count":"500"})");
  EXPECT_EQ(calls.Details("SetQuestData"),
            (std::vector<std::string>{"16:11", "20:11", "18:11"}));
}

TEST_F(GachaRulesTest, AFirstTimeItemDrawnTwiceIsNewBothTimes) {
  bool seen = false;
  // A batch of 55 may happen to hold no repeats, so up to 20 seeds are tried until one does. The
  // weapons are cleared each time, so everything drawn is new; the flags must compare with the
  // inventory as it was before the batch, not as it fills up.
  for (uint64_t seed = 1; seed <= 20 && !seen; ++seed) {
    engine::Random::Seed(seed);
    record().inventory.weapons.clear();
    GachaRules::Draw draw = GachaRules::Buy(record(), E_Gacha::weapon, 2);
    ASSERT_TRUE(draw.accepted());
    std::map<int, int> count;
    for (int id : draw.items) ++count[id];
    for (size_t i = 0; i < draw.items.size(); ++i) {
      EXPECT_TRUE(draw.isNew[i]) << draw.items[i];
      seen = seen || count[draw.items[i]] > 1;
    }
  }
  EXPECT_TRUE(seen);
  // Once owned, the same item is no longer new.
  GachaRules::Draw again = GachaRules::Buy(record(), E_Gacha::weapon, 0);
  const EquipmentInfo* held =
      record().inventory.GetInventoryItem(E_InventoryItemType::weapon, again.items[0]);
  ASSERT_NE(held, nullptr);
  // A single draw that leaves more than one copy must have hit a weapon owned before. With exactly
  // one copy it was a first-time weapon, and there is nothing to check.
  if (held->count > 1) {
    EXPECT_FALSE(again.isNew[0]);
  }
}

TEST_F(GachaRulesTest, RefusalsChangeNothing) {
  UserInfo before = record();
  // One diamond short of the price, the closest balance that must still be refused.
  record().user.diaCount = BigInteger(GachaRules::GetPrice(E_Gacha::card, 2) - 1);
  GachaRules::Draw poor = GachaRules::Buy(record(), E_Gacha::card, 2);
  EXPECT_EQ(poor.refusal, GachaRules::kNotEnoughDia);
  EXPECT_EQ(record().user.diaCount, BigInteger(GachaRules::GetPrice(E_Gacha::card, 2) - 1));

  // A level without a prize pool refuses rather than granting card 0.
  record().user.diaCount = BigInteger(100000);
  // With plenty of diamonds, the level without a pool is the only reason left to refuse.
  record().store.cardGacha.level = 77;
  GachaRules::Draw empty = GachaRules::Buy(record(), E_Gacha::card, 0);
  EXPECT_EQ(empty.refusal, GachaRules::kEmptyPool);
  EXPECT_EQ(record().user.diaCount, BigInteger(100000));
  EXPECT_EQ(record().inventory.cards.size(), before.inventory.cards.size());
  EXPECT_EQ(record().store.cardGacha.totalExp, 0);
  EXPECT_EQ(saves.now + saves.later, 0);
  EXPECT_EQ(RecordedCalls::Instance().Count("LogDiaData"), 0);
  EXPECT_EQ(RecordedCalls::Instance().Count("SetQuestData"), 0);
}

// Treasure draws hand out two groups: group 1 is held as treasures and group 2 as books. With
// group 1 at its maximum the draw is still allowed, since group 2 can still gain; only after the
// second loop is it refused.
TEST_F(GachaRulesTest, TreasureDrawsStopOnlyWhenBothGroupsAreMaxed) {
  UserInfo::Inventory& inv = record().inventory;
  for (const auto& row : DatabaseTreasure::TreasureData::TreasureDataList) {
    if (row->group_idx != 1) continue;
    inv.AddInventoryItem(row->idx, BigInteger(1));
    inv.GetInventoryItem(E_InventoryItemType::treasure, row->idx)->level = row->max_level;
  }
  EXPECT_EQ(GachaRules::CheckDraw(record(), E_Gacha::treasure, 0), 0);
  for (const auto& row : DatabaseTreasure::TreasureData::TreasureDataList) {
    if (row->group_idx != 2) continue;
    inv.AddInventoryItem(row->idx, BigInteger(1));
    inv.GetInventoryItem(E_InventoryItemType::book, row->idx)->level = row->max_level;
  }
  EXPECT_EQ(GachaRules::CheckDraw(record(), E_Gacha::treasure, 0), GachaRules::kAllMax);
}

TEST_F(GachaRulesTest, ABatchRaisesTheLevelOneStepAtMostAndNeverPastTheTable) {
  auto& info = record().store.cardGacha;
  int first = GachaRules::LevelUpCount(E_Gacha::card, 1);
  int second = GachaRules::LevelUpCount(E_Gacha::card, 2);
  // The thresholds must lie more than one draw apart, or the two steps could not be told apart.
  ASSERT_GT(second, first + 1);
  // After 11 draws the total is second + 6, enough for level 3, yet the level only moves from 1 to
  // 2.
  info.totalExp = second - 5;  // a batch of 11 crosses both thresholds
  GachaRules::SetGachaExp(info, E_Gacha::card, 11);
  EXPECT_EQ(info.level, 2);
  GachaRules::SetGachaExp(info, E_Gacha::card, 11);  // the next batch takes the next step
  EXPECT_EQ(info.level, 3);

  int top = GachaRules::TopLevel(E_Gacha::card);
  // Lowering the top row's threshold to 1 makes the total exceed it for certain, so only the end
  // of the table can hold the level back.
  DatabaseGacha::CardGachaLevelData::CardGachaLevelDataMap.at(top)->card_gacha_levelup_count = 1;
  info.level = top;
  GachaRules::SetGachaExp(info, E_Gacha::card, 55);
  EXPECT_EQ(info.level, top);
  EXPECT_TRUE(GachaRules::GetProgress(info, E_Gacha::card).isMax);
  EXPECT_FLOAT_EQ(GachaRules::GetProgress(info, E_Gacha::card).fill, 1);

  // Treasures only count draws.
  auto& treasure = record().store.treasureGacha;
  // A stored level of 0 is brought up to 1, and 500 draws do not lift it any further.
  treasure.level = 0;
  GachaRules::SetGachaExp(treasure, E_Gacha::treasure, 500);
  EXPECT_EQ(treasure.level, 1);
  EXPECT_EQ(treasure.totalExp, 500);
}

TEST_F(GachaRulesTest, ProgressWithinALevelNeverDividesByZero) {
  auto& rows = DatabaseGacha::WeaponGachaLevelData::WeaponGachaLevelDataMap;
  // A row holds the total number of draws at which its level is left. Level 2 therefore runs from
  // 50 to 150, and a total of 75 is 25 of 100, a quarter.
  rows.at(1)->weapon_gacha_levelup_count = 50;
  rows.at(2)->weapon_gacha_levelup_count = 150;
  UserInfo::Store::GachaInfo info;
  info.level = 2;
  info.totalExp = 75;
  GachaRules::Progress p = GachaRules::GetProgress(info, E_Gacha::weapon);
  EXPECT_EQ(p.progress, 25);
  EXPECT_EQ(p.need, 100);
  EXPECT_FLOAT_EQ(p.fill, 0.25f);
  // Both thresholds are now equal, so the level spans 0 draws; it must read as full rather than
  // divide by that span.
  rows.at(2)->weapon_gacha_levelup_count = 50;  // a level that takes no draws
  p = GachaRules::GetProgress(info, E_Gacha::weapon);
  EXPECT_EQ(p.need, 0);
  EXPECT_FLOAT_EQ(p.fill, 1);
}

TEST_F(GachaRulesTest, LevelRewardsArePaidOnceFromTheFirstUnclaimedLevel) {
  auto& rows = DatabaseGacha::WeaponGachaLevelData::WeaponGachaLevelDataMap;
  rows.at(2)->weapon_gacha_levelup_reward_idx = 204;
  rows.at(2)->weapon_gacha_levelup_reward_amount = 1;
  rows.at(3)->weapon_gacha_levelup_reward_idx = 206;
  rows.at(3)->weapon_gacha_levelup_reward_amount = 2;
  rows.at(4)->weapon_gacha_levelup_reward_idx = 208;
  rows.at(4)->weapon_gacha_levelup_reward_amount = 1;
  auto& info = record().store.weaponGacha;
  // The record jumps to level 4 with nothing claimed, so one claim has to pay levels 2, 3 and 4
  // together, in level order.
  info.level = 4;
  GachaRules::Claim claim = GachaRules::ClaimLevelRewards(record(), E_Gacha::weapon);
  ASSERT_EQ(claim.refusal, 0);
  EXPECT_EQ(claim.items, (std::vector<InventoryItemInfo>{
                             {204, BigInteger(1)}, {206, BigInteger(2)}, {208, BigInteger(1)}}));
  EXPECT_EQ(info.lastReceiveRewardLevel, 4);
  EXPECT_EQ(record().inventory.GetInventoryItem(E_InventoryItemType::weapon, 206)->count, 2);
  EXPECT_EQ(saves.now, 1);
  EXPECT_EQ(GachaRules::ClaimLevelRewards(record(), E_Gacha::weapon).refusal,
            GachaRules::kNothingToClaim);
  // The refused second claim must not grant the items again.
  EXPECT_EQ(record().inventory.GetInventoryItem(E_InventoryItemType::weapon, 206)->count, 2);

  // A level 1 record has nothing to claim, though its button looks claimable.
  EXPECT_EQ(GachaRules::ClaimLevelRewards(record(), E_Gacha::horse).refusal,
            GachaRules::kNothingToClaim);
}

TEST_F(GachaRulesTest, LevelRewardsStopAtTheTablesEnd) {
  int top = GachaRules::TopLevel(E_Gacha::weapon);
  ASSERT_GE(top, 3);
  auto& info = record().store.weaponGacha;
  info.level = top;
  // Only the top level is left to claim, so the claim must stop after it and not look for a row
  // beyond.
  info.lastReceiveRewardLevel = top - 1;
  InventoryItemInfo last = GachaRules::LevelReward(E_Gacha::weapon, top);
  GachaRules::Claim claim = GachaRules::ClaimLevelRewards(record(), E_Gacha::weapon);
  // The table may give the top level no reward, so the expected number of items follows the loaded
  // row instead of being fixed at 1.
  ASSERT_EQ(claim.items.size(), last.count.Sign() > 0 ? 1u : 0u);
  // A record above the table (an older table, a hand-edited save) is paid nothing twice.
  info.level = top + 5;
  claim = GachaRules::ClaimLevelRewards(record(), E_Gacha::weapon);
  EXPECT_EQ(claim.refusal, 0);
  EXPECT_TRUE(claim.items.empty());
  // Levels without a row are marked as claimed all the same, so they do not stay open. The call is
  // accepted, but grants nothing.
  EXPECT_EQ(info.lastReceiveRewardLevel, top + 5);
}

TEST_F(GachaRulesTest, CardLevelRewardsDrawCardsOfTheGrade) {
  auto& rows = DatabaseGacha::CardGachaLevelData::CardGachaLevelDataMap;
  // For cards the reward idx stands for a grade and not for a card: 9002 draws two cards of grade
  // 2.
  rows.at(2)->card_gacha_levelup_reward_idx = 9002;
  rows.at(2)->card_gacha_levelup_reward_amount = 2;
  rows.at(3)->card_gacha_levelup_reward_idx = 9003;
  rows.at(3)->card_gacha_levelup_reward_amount = 0;  // counts as claimed, grants nothing
  record().store.cardGacha.level = 3;
  GachaRules::Claim claim = GachaRules::ClaimLevelRewards(record(), E_Gacha::card);
  ASSERT_EQ(claim.items.size(), 2u);
  for (const InventoryItemInfo& item : claim.items) {
    ASSERT_GT(item.idx, 1000);
    // Card items carry the card's id plus 1000, so the offset is taken off before looking in the
    // card table or the inventory.
    auto card = TableDataManager::Instance()->GetCard(item.idx - 1000);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->grade, 2);
    EXPECT_NE(record().inventory.GetCard(item.idx - 1000), nullptr);
  }
  // Level 3 granted nothing, yet the mark moves past it; otherwise it would stay claimable for
  // ever.
  EXPECT_EQ(record().store.cardGacha.lastReceiveRewardLevel, 3);
}

}  // namespace
