// Treasure and book rules with hand-made rows: the chance by level, tries that spend a copy,
// the exchange of a maxed item's copy, the sale, and the bonus the screen and the stats share.

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "RulesFixture.h"
#include "data/Database/CommonData.h"
#include "engine/Random.h"
#include "support/RecordedCalls.h"
#include "player/TreasureRules.h"

namespace {

using DatabaseTreasure::TreasureData;

// Supplies eight treasures, 401 to 408 in group 1, and eight books, 501 to 508 in group 2. The
// common data is static, so it is emptied before the rows go in and again in the destructor, which
// keeps these prices and chances out of other tests.
class TreasureRulesTest : public test::RulesFixture {
 protected:
  TreasureRulesTest() {
    BuildManagers();
    Database::CommonData::CommonDataMap.clear();
    Database::CommonData::CommonDataList.clear();
    playertest::AddCommon(20, "rowTreasureMinChance", 0.2f);
    playertest::AddCommon(300, "TreasureGachaPrice", 2.5f);
    for (int i = 0; i < 8; ++i) {
      // stat1_value is far from increase_value, so a bonus that wrongly included it would show.
      Add(TreasureData{.idx = 401 + i, .group_idx = 1, .buff_idx = 1, .stat1_value = 0.5f,
                       .increase_value = 0.05f, .max_level = 10, .level_up_rate_decrease = 0.1f});
      Add(TreasureData{.idx = 501 + i, .group_idx = 2, .buff_idx = 20, .increase_value = 0.02f,
                       .max_level = 5, .level_up_rate_decrease = 0.1f});
    }
    // Comes last, so that the sale test counts log calls from zero.
    RecordedCalls::Instance().Clear();
  }
  ~TreasureRulesTest() override {
    Database::CommonData::CommonDataMap.clear();
    Database::CommonData::CommonDataList.clear();
  }
  // Treasures and books go into the same list. Don't keep the returned reference across another
  // Own(), which appends to that list; the tests look the item up again through Held().
  EquipmentInfo& Own(int idx, int level, int copies) {
    record().inventory.treasures.push_back(EquipmentInfo{.idx = idx, .level = level, .count = copies});
    return record().inventory.treasures.back();
  }
  EquipmentInfo* Held(int idx) {
    return record().inventory.GetInventoryItem(TreasureRules::KindOf(idx), idx);
  }
};

TEST_F(TreasureRulesTest, TheChanceFallsWithTheLevelDownToTheFloor) {
  const TreasureData& row = *TreasureRules::Row(401);
  // The chance is 1 - 0.1 * (level - 1): level 6 gives 0.5 and level 9 gives 0.2. Level 10 would
  // give 0.1 and is lifted to the floor of 0.2, as is a level beyond the maximum.
  for (auto [level, chance] : std::initializer_list<std::pair<int, float>>{
           {1, 1.0f}, {2, 0.9f}, {6, 0.5f}, {9, 0.2f}, {10, 0.2f}, {30, 0.2f}})
    EXPECT_NEAR(TreasureRules::Chance(row, level), chance, 1e-5f) << level;
}

TEST_F(TreasureRulesTest, ALevelOneItemWithACopyAlwaysRises) {
  Own(402, 1, 1);
  // At level 1 the chance is 1, so the draw must not matter; several seeds show that.
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    engine::Random::Seed(seed);
    Held(402)->level = 1;
    Held(402)->count = 1;
    TreasureRules::Result result = TreasureRules::LevelUp(record(), 402);
    EXPECT_TRUE(result.success);
    EXPECT_EQ(Held(402)->level, 2);
    EXPECT_EQ(Held(402)->count, 0);
  }
  // The two refusals differ: 402 is held but has no copies left, while 403 is not held at all.
  EXPECT_EQ(TreasureRules::LevelUp(record(), 402).refusal, TreasureRules::kTryRefused);
  EXPECT_EQ(TreasureRules::LevelUp(record(), 403).refusal, TreasureRules::kNoCopy);
}

TEST_F(TreasureRulesTest, AFailedTrySpendsTheCopy) {
  Own(403, 9, 40);  // chance 0.2
  int fails = 0;
  // The loop ends at the first rise, because level 10 is the row's maximum.
  for (int i = 0; i < 40 && Held(403)->level == 9; ++i) {
    TreasureRules::Result result = TreasureRules::LevelUp(record(), 403);
    ASSERT_EQ(result.refusal, 0);
    if (!result.success) ++fails;
  }
  EXPECT_GT(fails, 0);
  // A success spends a copy just as a failure does: four failures and then a rise leave 40 - 4 - 1
  // = 35.
  EXPECT_EQ(Held(403)->count, 40 - fails - (Held(403)->level == 10 ? 1 : 0));
}

TEST_F(TreasureRulesTest, AnExchangeGoesToAnotherItemOfTheGroupBelowItsMaximum) {
  // 404 gives the copies, 405 is full, and 406 is the one held treasure with room. The group's
  // rows that are not held must not be chosen either.
  Own(404, 10, 3);
  Own(405, 10, 0);
  Own(406, 2, 0);
  Own(501, 1, 0);  // a book is never a candidate for a treasure
  for (int i = 0; i < 3; ++i) {
    TreasureRules::Result result = TreasureRules::Exchange(record(), 404);
    ASSERT_EQ(result.refusal, 0);
    EXPECT_EQ(result.target, 406);
  }
  EXPECT_EQ(Held(406)->count, 3);
  EXPECT_EQ(Held(404)->count, 0);
  EXPECT_EQ(TreasureRules::Exchange(record(), 404).refusal, TreasureRules::kNoCopy);
  // 406 has three copies by now, so it is its level that refuses the exchange.
  EXPECT_EQ(TreasureRules::Exchange(record(), 406).refusal, TreasureRules::kBelowMax);
  // With 406 at the maximum too, no held treasure of the group can take a copy.
  Held(406)->level = 10;
  Held(404)->count = 1;
  EXPECT_EQ(TreasureRules::Exchange(record(), 404).refusal, TreasureRules::kNothingToExchange);
}

TEST_F(TreasureRulesTest, CopiesOfAMaxedGroupSellForTheWholePartOfTheirPrice) {
  for (int i = 0; i < 8; ++i) Own(501 + i, 5, 0);
  Held(503)->count = 3;
  // All eight books are at their maximum of 5, which the sale requires. The fraction is dropped
  // from the total of 7.5, not per copy, which would pay 6.
  TreasureRules::Result sold = TreasureRules::Sell(record(), 503);
  EXPECT_EQ(sold.refusal, 0);
  EXPECT_EQ(sold.diamonds, 7);  // 3 x 2.5
  EXPECT_EQ(Held(503)->count, 0);
  ASSERT_EQ(RecordedCalls::Instance().Details("LogDiaData").size(), 1u);
  EXPECT_EQ(RecordedCalls::Instance().Details("LogDiaData")[0],
            R"({"type":1,"type_id":9,"count":"7"})");
  // Treasures are not all maxed: no sale.
  Own(401, 3, 2);
  // The refusal is kNoCopy even though two copies are held; they must stay untouched.
  EXPECT_EQ(TreasureRules::Sell(record(), 401).refusal, TreasureRules::kNoCopy);
  EXPECT_EQ(Held(401)->count, 2);
}

TEST_F(TreasureRulesTest, TheScreensBonusIsTheOneTheStatsApply) {
  const TreasureData& row = *TreasureRules::Row(401);
  EXPECT_FLOAT_EQ(TreasureRules::Bonus(row, 0), 0);
  // The bonus is level times increase_value, so level 3 gives 0.15.
  EXPECT_FLOAT_EQ(TreasureRules::Bonus(row, 1), 0.05f);  // not stat1_value + increase
  Own(401, 3, 0);
  // The multiplier starts from 1, so level 3 makes it 1.15, whereas the move speed below is the
  // bare sum, 4 * 0.02 = 0.08.
  EXPECT_FLOAT_EQ(status->GetTreasureBuff(E_Status::attackDamageMultiplier),
                  1 + TreasureRules::Bonus(row, 3));
  Own(501, 4, 0);
  EXPECT_FLOAT_EQ(status->GetTreasureBuff(E_Status::moveSpeedIncrease),
                  TreasureRules::Bonus(*TreasureRules::Row(501), 4));
}

}  // namespace
