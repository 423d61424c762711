// Training stamps: boxes opened by tier, the re-roll price growing with the locked boxes, the
// refusals, locks, and a re-roll that keeps locked boxes and spends the dice.

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "data/DatabaseGacha/StampAbilityData.h"
#include "data/DatabaseGacha/StampProbabilityData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "player/StampRules.h"

namespace {

using playertest::RecordTest;

// Fixture with six stamp boxes in tab 0, grade 0, and one price row for each possible count of
// locked boxes. The base SetUp and InitSlot run before the rows go in, and the tests then edit the
// boxes and dice directly.
class StampRulesTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    InitSlot();
    AddRows();
  }
  // Static and separate from SetUp, because the re-roll test has to add the same rows again after
  // clearing the tables.
  static void AddRows() {
    for (int i = 0; i < 6; ++i) playertest::AddStampSlot(i, i < 4 ? 0 : 3);  // boxes 4, 5 at tier 3
    // Row 45 + n holds the price for n locked boxes and doubles each time: 5.7, 11.4, 22.8 and so
    // on up to 182.4 in row 50.
    for (int locked = 0; locked <= 5; ++locked)
      playertest::AddCommon(45 + locked, "rowStampRerollPrice" + std::to_string(locked), 5.7f * (1 << locked));
  }
  // Returns a reference into the live training record, so assigning to Box(i) changes what
  // StampRules reads.
  StampBoxInfo& Box(int i) { return UserInfoManager::training().GetStampGradeInfo(0, 0)->boxes[i]; }
  UserInfo::User& user() { return *UserInfoManager::user(); }
};

TEST_F(StampRulesTest, PriceGrowsWithLockedBoxesAndIsZeroWithNoneFree) {
  user().diceCount = BigInteger(1000);
  EXPECT_FALSE(StampRules::IsUsable(4));
  StampRules::SlotCount count = StampRules::Count(0, 0);
  EXPECT_EQ(count.free, 4);  // boxes 4 and 5 are above the tier
  EXPECT_EQ(StampRules::Price(count), 5);  // floor of 5.7
  Box(0) = StampBoxInfo{.idx = 1, .grade = 2, .value = 1, .isLocked = true};
  Box(1) = StampBoxInfo{.idx = 1, .grade = 2, .value = 1, .isLocked = true};
  EXPECT_EQ(StampRules::Price(StampRules::Count(0, 0)), 22);  // row 47: 22.8
  Box(2) = StampBoxInfo{.idx = 1, .grade = 2, .value = 1, .isLocked = true};
  Box(3) = StampBoxInfo{.idx = 1, .grade = 2, .value = 1, .isLocked = true};
  // Row 49 holds a price for four locked boxes, yet the result is 0 because no free box is left to
  // roll. The 1000 dice rule out a refusal for lack of payment.
  EXPECT_EQ(StampRules::Price(StampRules::Count(0, 0)), 0);
  EXPECT_EQ(StampRules::Check(0, 0), StampRules::ChangeResult::AllLocked);
  EXPECT_EQ(StampRules::Reroll(0, 0), StampRules::ChangeResult::AllLocked);
  EXPECT_EQ(user().diceCount, BigInteger(1000));
}

TEST_F(StampRulesTest, LocksFlipOnFilledBoxesOnly) {
  // True comes back even though nothing was flipped, so the result does not tell whether the lock
  // changed.
  EXPECT_TRUE(StampRules::ToggleLock(0, 0));
  EXPECT_FALSE(Box(0).isLocked);  // empty: stays unlocked
  // A nonzero idx is what makes a box count as filled.
  Box(0).idx = 3;
  StampRules::ToggleLock(0, 0);
  EXPECT_TRUE(Box(0).isLocked);
  StampRules::ToggleLock(0, 0);
  EXPECT_FALSE(Box(0).isLocked);
  EXPECT_FALSE(StampRules::ToggleLock(7, 0));
}

TEST_F(StampRulesTest, ShortOfDiceOrAHighStampFirst) {
  user().diceCount = BigInteger(4);
  EXPECT_EQ(StampRules::Check(0, 0), StampRules::ChangeResult::CannotPay);
  // Exactly the price with no box locked, so payment passes and the unlocked grade 4 stamp becomes
  // the reason to stop.
  user().diceCount = BigInteger(5);
  Box(2) = StampBoxInfo{.idx = 1, .grade = 4, .value = 1, .isLocked = false};
  EXPECT_EQ(StampRules::Check(0, 0), StampRules::ChangeResult::AskFirst);
  Box(2).isLocked = true;
  // Locking box 2 protects the high stamp but raises the price from 5 to 11, so 5 dice would no
  // longer be enough.
  user().diceCount = BigInteger(11);
  EXPECT_EQ(StampRules::Check(0, 0), StampRules::ChangeResult::Done);
}

TEST_F(StampRulesTest, ARerollKeepsLockedBoxesAndSpendsTheDice) {
  // The table manager loads the shipped tables; the test's own rows go in after it.
  engine::GameObject::Create("Tables")->AddComponent<TableDataManager>();
  playertest::ClearTables();
  AddRows();
  DatabaseGacha::StampProbabilityData::StampProbabilityDataMap.clear();
  DatabaseGacha::StampProbabilityData::StampProbabilityDataList.clear();
  DatabaseGacha::StampAbilityData::StampAbilityDataMap.clear();
  DatabaseGacha::StampAbilityData::StampAbilityDataList.clear();
  // As the sole probability row, it makes grade 2 the one possible outcome. Its group 1 matches
  // the ability row below, which makes ability 7 the one possible stamp.
  playertest::Put(DatabaseGacha::StampProbabilityData::StampProbabilityDataMap,
                  DatabaseGacha::StampProbabilityData::StampProbabilityDataList,
                  DatabaseGacha::StampProbabilityData{.idx = 1, .group_idx = 1, .grade_idx = 2,
                                                      .probability_value = 1000},
                  1);
  playertest::Put(DatabaseGacha::StampAbilityData::StampAbilityDataMap,
                  DatabaseGacha::StampAbilityData::StampAbilityDataList,
                  DatabaseGacha::StampAbilityData{.idx = 7, .group_idx = 1, .status_idx = 2,
                                                  .status_unit = 1,
                                                  .result_value = {1, 2, 3, 4, 5}},
                  7);
  // Fixes the random sequence so that each run draws the same. The rolled value itself is not
  // checked.
  engine::Random::Seed(3);
  user().diceCount = BigInteger(30);
  Box(1) = StampBoxInfo{.idx = 9, .grade = 3, .value = 2.5f, .isLocked = true};
  ASSERT_EQ(StampRules::Reroll(0, 0), StampRules::ChangeResult::Done);
  EXPECT_EQ(user().diceCount, BigInteger(19));  // one locked: row 46, 11.4
  // The boxes that are both unlocked and within the tier.
  for (int i : {0, 2, 3}) {
    EXPECT_EQ(Box(i).idx, 7) << i;
    EXPECT_EQ(Box(i).grade, 2) << i;
  }
  EXPECT_EQ(Box(1).idx, 9);
  EXPECT_EQ(Box(4).idx, 0);  // above the tier: untouched
  // These tables are static, so the rows would otherwise stay for the next test.
  DatabaseGacha::StampProbabilityData::StampProbabilityDataMap.clear();
  DatabaseGacha::StampProbabilityData::StampProbabilityDataList.clear();
  DatabaseGacha::StampAbilityData::StampAbilityDataMap.clear();
  DatabaseGacha::StampAbilityData::StampAbilityDataList.clear();
}

}  // namespace
