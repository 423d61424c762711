// Card, slot, leader-skill and collection growth: prices, caps, refusals and one save each.

#include "player/CardGrowth.h"
#include "support/RecordedCalls.h"

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "RulesFixture.h"
#include "data/Database/CommonData.h"
#include "data/DatabaseCard/CardGradeData.h"
#include "data/DatabaseCard/CardLevelData.h"
#include "data/DatabaseSkill/LeaderSkillLevelUpData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "player/RecordChanges.h"
#include "player/UserInfoManager.h"

namespace {

using R = CardGrowth::Result;
using namespace DatabaseCard;

// Counts reports, not single changes: several changes delivered in one call add one. A count of 1
// therefore means the whole operation reached the saving side as one batch.
class CountingChanges : public IRecordChanges {
 public:
  int changed = 0;
  int changedNow = 0;
  void OnRecordChanges(const std::vector<RecordChange>& changes) override {
    if (UserInfoManager::SavesAtOnce(changes)) { ++changedNow; } else { ++changed; }
  }
};

// The cases share small tables with round numbers, so that expected prices can be worked out by
// hand. Growth is run on the fixture's record, while prices, caps and collections come from the
// static tables filled here.
class CardGrowthTest : public test::RulesFixture {
 protected:
  CardGrowthTest() {
    BuildManagers();
    // The prices come from the scene's table manager, as in the game: it loads the shipped
    // tables, and the test's rows replace those the cases read.
    engine::GameObject::Create("Tables")->AddComponent<TableDataManager>();
    // The clearing has to follow the creation of the table manager, which loads the shipped rows.
    // In the other order those rows would sit beside the ones added below.
    ClearOwn();
    // Grade 2: cap 10 at upgrade 0, 20 at 1 ... 60 at 5; 3 copies and 100 pearls an upgrade.
    for (int e = 0; e <= 5; ++e)
      playertest::Put(CardGradeData::CardGradeDataMap, CardGradeData::CardGradeDataList,
                      CardGradeData{.idx = 200 + e, .grade = 2, .enforcement = e,
                                    .card_max_level = 10 * (e + 1),
                                    .enforcement_price = e < 5 ? 100 : 0,
                                    .enforcement_card_price = e < 5 ? 3 : 0},
                      200 + e);
    // The row for level l prices the step from l to l + 1 at 10 x l, so leaving level 4 costs 40.
    // The rows run past 60, the highest cap, so a refusal at a cap is not caused by a missing
    // price.
    for (int l = 1; l <= 120; ++l)
      playertest::Put(CardLevelData::CardLevelDataMap, CardLevelData::CardLevelDataList,
                      CardLevelData{.idx = 2000 + l, .grade = 2, .level = l,
                                    .levelup_currency_amount = 10 * l},
                      2000 + l);
    // The three cards differ in attribute alone. Attribute 2 pays with blue stones, 3 with green
    // and 1 with red.
    Add(CardData{.idx = 1001, .attribute = 2, .grade = 2});
    Add(CardData{.idx = 1002, .attribute = 3, .grade = 2});
    Add(CardData{.idx = 1003, .attribute = 1, .grade = 2});
    // The third slot alone gets a price. The slot test depends on the fourth having none.
    CommonRow(1, "cardSlotOpenPrice3", 50);
    CommonRow(2, "LeaderSkillLimit6", 3);
    // Row l prices the step up from level l. The second column holds 20 + l, so a skill for grade
    // 2 costs 21 at level 1 and 22 at level 2.
    for (int l = 0; l < 3; ++l)
      playertest::Put(DatabaseSkill::LeaderSkillLevelUpData::LeaderSkillLevelUpDataMap,
                      DatabaseSkill::LeaderSkillLevelUpData::LeaderSkillLevelUpDataList,
                      DatabaseSkill::LeaderSkillLevelUpData{
                          .level = l, .currency_value1 = 5 + l, .currency_value2 = 20 + l},
                      l);
  }
  // The tables are static and outlive the fixture, so they are emptied again for whatever test
  // runs next.
  ~CardGrowthTest() override { ClearOwn(); }

  static void ClearOwn() {
    CardGradeData::CardGradeDataMap.clear();
    CardGradeData::CardGradeDataList.clear();
    CardLevelData::CardLevelDataMap.clear();
    CardLevelData::CardLevelDataList.clear();
    Database::CommonData::CommonDataMap.clear();
    Database::CommonData::CommonDataList.clear();
    DatabaseSkill::LeaderSkillLevelUpData::LeaderSkillLevelUpDataMap.clear();
    DatabaseSkill::LeaderSkillLevelUpData::LeaderSkillLevelUpDataList.clear();
  }
  static void CommonRow(int idx, const std::string& key, float value) {
    playertest::Put(Database::CommonData::CommonDataMap, Database::CommonData::CommonDataList,
                    Database::CommonData{.idx = idx, .key = key, .value = value}, idx);
  }
  // AddCard puts the card in the inventory first, and the fields are then overwritten so that a
  // case can start at a chosen level, upgrade and number of copies without paying for them.
  CardInfo& Own(int idx, int level, int enforcement, int copies) {
    record().inventory.AddCard(idx, 1);
    CardInfo* card = record().inventory.GetCard(idx);
    card->level = level;
    card->enforcement = enforcement;
    card->count = copies;
    return *card;
  }
  // Counts the record's change reports of one operation instead of saving.
  template <class F>
  CountingChanges Counted(F operation) {
    CountingChanges counter;
    IRecordChanges* before = RecordChanges::listener();
    // While the counter is installed the usual listener hears nothing. It has to be put back
    // before this function returns, because the counter is a local object and only a copy of it
    // leaves.
    RecordChanges::SetListener(&counter);
    operation();
    RecordChanges::SetListener(before);
    return counter;
  }
};

TEST_F(CardGrowthTest, LevelUpPaysTheStoneOfTheAttribute) {
  struct Case {
    int card;
    E_Currency stone;
  };
  for (Case c : {Case{1001, E_Currency::BlueEnchantStone}, Case{1002, E_Currency::GreenEnchantStone},
                 Case{1003, E_Currency::RedEnchantStone}}) {
    CardInfo& card = Own(c.card, 4, 0, 0);
    // The 45 stones cover the 40 of the first step and leave 5. The next step costs 50, so it is
    // refused and the level stays at 5.
    record().user.AddCurrency(c.stone, 45);
    // Level 4 costs 40 (row 2004), level 5 costs 50.
    EXPECT_EQ(CardGrowth::LevelUp(record(), card), R::ok) << c.card;
    EXPECT_EQ(card.level, 5);
    EXPECT_EQ(record().user.GetString(c.stone), "5");
    EXPECT_EQ(CardGrowth::LevelUp(record(), card), R::currencyShort);
    EXPECT_EQ(card.level, 5);
  }
}

TEST_F(CardGrowthTest, LevelUpStopsAtTheCapOfTheUpgradeLevel) {
  CardInfo& card = Own(1001, 10, 0, 0);
  record().user.AddCurrency(E_Currency::BlueEnchantStone, 100000);
  // The card has stones in plenty, so the refusal can come only from the cap: level 10 is the
  // limit at upgrade 0. Raising the upgrade to 1 moves the cap to 20 and the same call then
  // succeeds.
  EXPECT_EQ(CardGrowth::LevelUp(record(), card), R::atCap);
  card.enforcement = 1;
  EXPECT_EQ(CardGrowth::LevelUp(record(), card), R::ok);
  EXPECT_EQ(card.level, 11);
}

TEST_F(CardGrowthTest, WithoutATableManagerACardHasNoPriceAndDoesNotGrow) {
  engine::GameObject::Destroy(TableDataManager::Instance()->gameObject());
  // The step lets the destruction take effect. The assertion after it stops the case if a manager
  // still exists, since the results below would then prove nothing.
  harness.Step();
  ASSERT_FALSE(TableDataManager::Exists());
  CardInfo& card = Own(1001, 4, 0, 3);
  record().user.AddCurrency(E_Currency::BlueEnchantStone, 900);
  // Without a manager the cap reads as 0, so a card at level 4 counts as already at its cap. That
  // is why LevelUp answers atCap and leaves the 900 stones alone, though 40 would have been
  // enough.
  EXPECT_EQ(CardGrowth::PricesOf(card).cap, 0);
  EXPECT_EQ(CardGrowth::LevelUp(record(), card), R::atCap);
  EXPECT_EQ(card.level, 4);
  EXPECT_EQ(record().user.GetString(E_Currency::BlueEnchantStone), "900");
}

TEST_F(CardGrowthTest, LevelUpIsOneDelayedChange) {
  CardInfo& card = Own(1001, 1, 0, 0);
  record().user.AddCurrency(E_Currency::BlueEnchantStone, 100);
  // Paying the stones and raising the level arrive as one report. Enchant stones are not among the
  // currencies saved at once, so it falls under the delayed count.
  CountingChanges c = Counted([&] { CardGrowth::LevelUp(record(), card); });
  EXPECT_EQ(c.changed, 1);
  EXPECT_EQ(c.changedNow, 0);
}

TEST_F(CardGrowthTest, UpgradeRefusalsInOrder) {
  // Each correction uncovers the next refusal. Level 9 is below the cap of 10, then 2 copies are
  // fewer than 3, then there are no pearls for the price of 100.
  CardInfo& card = Own(1001, 9, 0, 2);
  EXPECT_EQ(CardGrowth::CheckUpgrade(record(), card), R::belowCap);
  card.level = 10;
  EXPECT_EQ(CardGrowth::CheckUpgrade(record(), card), R::copiesShort);
  card.count = 3;
  EXPECT_EQ(CardGrowth::CheckUpgrade(record(), card), R::pearlsShort);
  record().user.AddCurrency(E_Currency::Pearl, 150);
  BigInteger paid;
  // The upgrade takes all 3 copies and 100 of the 150 pearls, and hands the amount back through
  // paid so the caller can show or log it.
  CountingChanges c = Counted([&] { EXPECT_EQ(CardGrowth::Upgrade(record(), card, paid), R::ok); });
  EXPECT_EQ(card.enforcement, 1);
  EXPECT_EQ(card.count, 0);
  EXPECT_EQ(paid, BigInteger(100));
  EXPECT_EQ(record().user.GetString(E_Currency::Pearl), "50");
  // Copies, level and pearls reach the disk together.
  EXPECT_EQ(c.changedNow, 1);
  EXPECT_EQ(c.changed, 0);
  // Upgrade 5 is the last one, and its row has prices of 0. The answer has to be atCap at level
  // 60, or the zero prices would read as a free upgrade.
  card.enforcement = 5;
  card.level = 60;
  EXPECT_EQ(CardGrowth::CheckUpgrade(record(), card), R::atCap);
}

TEST_F(CardGrowthTest, CopiesGaugeNeverDividesByZero) {
  // A need of 0 shows a full gauge whatever the count. Otherwise the result is count over need
  // held between 0 and 1: 1 of 4 gives 0.25, 9 of 4 gives 1 and -2 gives 0.
  EXPECT_FLOAT_EQ(CardGrowth::CopiesFill(0, 0), 1);
  EXPECT_FLOAT_EQ(CardGrowth::CopiesFill(7, 0), 1);
  EXPECT_FLOAT_EQ(CardGrowth::CopiesFill(1, 4), 0.25f);
  EXPECT_FLOAT_EQ(CardGrowth::CopiesFill(9, 4), 1);
  EXPECT_FLOAT_EQ(CardGrowth::CopiesFill(-2, 4), 0);
}

TEST_F(CardGrowthTest, SlotOpensForItsPriceAndAMissingPriceOpensNothing) {
  // With two slots open the next one is the third, so the price is read from the row ending in 3.
  // It costs 50 of the 60 pearls added below.
  record().user.openSlotCount = 2;
  BigInteger paid;
  EXPECT_EQ(CardGrowth::OpenSlot(record(), paid), R::pearlsShort);
  record().user.AddCurrency(E_Currency::Pearl, 60);
  EXPECT_EQ(CardGrowth::OpenSlot(record(), paid), R::ok);
  EXPECT_EQ(record().user.openSlotCount, 3);
  EXPECT_EQ(record().user.GetString(E_Currency::Pearl), "10");
  // One spend line, the slot's id after the eight formation slots'.
  ASSERT_EQ(RecordedCalls::Instance().Details("LogPearlData").size(), 1u);
  // The logged id is 8 + 3 = 11 for the third slot.
  EXPECT_NE(RecordedCalls::Instance().Details("LogPearlData")[0].find("\"type_id\":11"),
            std::string::npos);
  // No row for the fourth slot: refused, not free.
  EXPECT_EQ(CardGrowth::OpenSlot(record(), paid), R::noPrice);
  EXPECT_EQ(record().user.openSlotCount, 3);
  record().user.openSlotCount = 8;
  // With all eight slots open the cap answers first. There is no price row for a ninth slot
  // either, so asking for the price first would have given noPrice.
  EXPECT_EQ(CardGrowth::OpenSlot(record(), paid), R::atCap);
}

TEST_F(CardGrowthTest, LeaderSkillLevelUpPaysItsColumnAndSavesOnce) {
  DatabaseSkill::LeaderSkillData skill{.idx = 202};
  record().user.AddCurrency(E_Currency::Pearl, 60);
  BigInteger paid;
  // Level 1 (an unset level reads as 1), grade 2 pays currency_value2 of row 1.
  CountingChanges c =
      Counted([&] { EXPECT_EQ(CardGrowth::LevelUpLeaderSkill(record(), skill, 2, paid), R::ok); });
  EXPECT_EQ(paid, BigInteger(21));
  EXPECT_EQ(record().training.GetLeaderSkillLevel(202), 2);
  EXPECT_EQ(c.changedNow, 1);
  EXPECT_EQ(c.changed, 0);
  // The same order of another leader shares the level.
  EXPECT_EQ(record().training.GetLeaderSkillLevel(102), 2);
  EXPECT_EQ(CardGrowth::LevelUpLeaderSkill(record(), skill, 2, paid), R::ok);
  EXPECT_EQ(CardGrowth::LevelUpLeaderSkill(record(), skill, 2, paid), R::atCap);
  // Two steps were paid, 21 and 22, which leaves 60 - 43 = 17. The refused third call took
  // nothing.
  EXPECT_EQ(record().user.GetString(E_Currency::Pearl), "17");
  // A grade outside 1..5 has no column.
  record().training.SetLeaderSkillLevel(201, 1);
  EXPECT_EQ(CardGrowth::LevelUpLeaderSkill(record(), DatabaseSkill::LeaderSkillData{.idx = 201}, 0,
                                           paid),
            R::noPrice);
}

TEST_F(CardGrowthTest, RelationshipStartsThenRisesBelowTheLowestUpgrade) {
  Add(CollectionData{.idx = 7, .card_idx = {1001, 1002, 1003}, .buff_idx = 30});
  auto row = CollectionData::CollectionDataMap.at(7);
  Own(1001, 1, 2, 0);
  Own(1002, 1, 4, 0);
  // Two of the three cards are owned. A missing card keeps the relationship from starting, however
  // far the others are upgraded.
  EXPECT_EQ(CardGrowth::AdvanceRelationship(record(), *row), R::notReady);
  Own(1003, 1, 3, 0);
  // The minimum over upgrades 2, 4 and 3 is 2, and it limits how far the relationship can rise.
  EXPECT_EQ(CardGrowth::MinimumEnforcement(record(), *row), 2);
  CountingChanges c = Counted([&] { EXPECT_EQ(CardGrowth::AdvanceRelationship(record(), *row), R::ok); });
  EXPECT_EQ(c.changedNow, 1);
  EXPECT_EQ(c.changed, 0);
  // The first advance only starts the relationship at level 0. Two more bring it to 2, equal to
  // the lowest upgrade, and the one after that is refused.
  EXPECT_EQ(record().inventory.GetRelationship(7)->level, 0);
  EXPECT_EQ(CardGrowth::AdvanceRelationship(record(), *row), R::ok);
  EXPECT_EQ(CardGrowth::AdvanceRelationship(record(), *row), R::ok);
  EXPECT_EQ(CardGrowth::AdvanceRelationship(record(), *row), R::notReady);
  EXPECT_EQ(record().inventory.GetRelationship(7)->level, 2);
}

TEST_F(CardGrowthTest, CollectionBonusesReachTheStats) {
  using S = E_Status;
  Add(Database::StatusData{.idx = 30});
  Add(CollectionData{.idx = 7, .card_idx = {1001}, .buff_idx = 30, .buff_start_value = 0.05f,
                     .buff_increase_value = 0.01f});
  // The collection asks for no equipment, so it can be started at once without any being owned.
  Add(DatabaseEquipment::EquipmentCollectionData{
      .idx = 3, .equip_idx = {}, .buff_idx = 30, .buff_start_value = 0.1f,
      .buff_increase_value = 0.02f});
  Own(1001, 1, 3, 0);
  auto row = CollectionData::CollectionDataMap.at(7);
  auto equipRow = DatabaseEquipment::EquipmentCollectionData::EquipmentCollectionDataMap.at(3);
  // Three advances take the relationship from not started through levels 0 and 1 to 2, which the
  // card's upgrade of 3 allows.
  for (int i = 0; i < 3; ++i) CardGrowth::AdvanceRelationship(record(), *row);
  CardGrowth::AdvanceEquipCollection(record(), *equipRow);
  status->UpdateStatus();
  // 0.05 + 0.01 x 2 from the relationship, 0.1 from the equipment collection at level 0.
  EXPECT_NEAR(status->GetRelationshipBuff(S::itemDropIncrease), 0.17f, 1e-6);
  // The flag selects the source: false lists the card relationships and true the equipment
  // collections. The stat above adds both, 0.07 + 0.1.
  std::vector<BuffInfo> cards = CardGrowth::ActiveBuffs(record(), false);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_NEAR(cards[0].value, 0.07f, 1e-6);
  EXPECT_EQ(CardGrowth::ActiveBuffs(record(), true).size(), 1u);
}

// The rule is tested on plain numbers, without a record or tables, which is why this case uses no
// fixture.
TEST(CollectionAdvanceTest, StartsWhenAllOwnedRisesBelowMinimumStopsAtFive) {
  struct Case {
    int stored, minimum;
    bool can;
  };
  // A stored -1 means not started, and a minimum of -1 means that something is not owned yet. An
  // advance needs the stored level below the minimum: -1 against 0 starts, 1 against 3 rises, 3
  // against 3 waits.
  for (Case c : {Case{-1, -1, false}, Case{-1, 0, true}, Case{0, 0, false}, Case{1, 3, true},
                 Case{3, 3, false}, Case{5, 5, false}, Case{4, 5, true}})
    EXPECT_EQ(CardGrowth::CanAdvance(c.stored, c.minimum), c.can) << c.stored << " " << c.minimum;
}

}  // namespace
