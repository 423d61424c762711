// Timed skill buffs: routines on the scaled game clock that raise four multiplier stats.

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "support/RecordedRuleCalls.h"
#include "player/RulesFixture.h"

namespace {

using S = E_Status;

// The status rows default to 1, so a kept multiplier reads 1 when no buff runs.
class TimeBuffTest : public test::RulesFixture {
 protected:
  void SetUp() override {
    BuildManagers();
    Add(DatabaseUser::UserTierData{.idx = 0, .value1 = 1, .value2 = 1});
    for (int v : {1, 5, 9, 19, 21}) Add(Database::StatusData{.idx = v, .default_value = 1});
    harness.Step();
  }
  // Reads the stored stat, which changes when the status is updated. GetSkillTimeBuff works the
  // factor out from the running buffs, so the two can differ for a few frames.
  float Kept(S stat) const { return status->GetBuffValue(stat); }
  int Refreshes() const { return RecordedRuleCalls::Instance().Count("RefreshStatus"); }
};

// Buffs on one stat add to a base of 1: 1 + 0.3 + 0.2 = 1.5, where multiplying would give 1.56.
// Each SetTimeBuff refreshes the status at once, which makes two refreshes before a frame has
// passed.
TEST_F(TimeBuffTest, TwoAttackBuffsAddUpAndTheFirstLeavesAtItsEnd) {
  status->SetTimeBuff(S::attackDamageMultiplier, 0.3f, 1.0f);
  status->SetTimeBuff(S::attackDamageMultiplier, 0.2f, 3.0f);
  EXPECT_FLOAT_EQ(status->GetSkillTimeBuff(S::attackDamageMultiplier), 1.5f);
  EXPECT_FLOAT_EQ(Kept(S::attackDamageMultiplier), 1.5f);
  EXPECT_EQ(Refreshes(), 2);

  // Past the first end the factor no longer counts it, but the kept stat changes only with the
  // update two frames later.
  ASSERT_TRUE(harness.StepUntil(
      [&] { return status->GetSkillTimeBuff(S::attackDamageMultiplier) < 1.5f; }));
  EXPECT_FLOAT_EQ(status->GetSkillTimeBuff(S::attackDamageMultiplier), 1.2f);
  EXPECT_FLOAT_EQ(Kept(S::attackDamageMultiplier), 1.5f);
  // The ended buff is left out of the factor but stays in the list until the delayed update
  // removes it.
  EXPECT_EQ(status->timeBuffList.size(), 2u);
  ASSERT_TRUE(harness.StepUntil([&] { return Refreshes() == 3; }, 5));
  EXPECT_FLOAT_EQ(Kept(S::attackDamageMultiplier), 1.2f);
  EXPECT_EQ(status->timeBuffList.size(), 1u);

  ASSERT_TRUE(harness.StepUntil([&] { return Refreshes() == 4; }, 200));
  EXPECT_FLOAT_EQ(Kept(S::attackDamageMultiplier), 1);
  EXPECT_TRUE(status->timeBuffList.empty());
}

// The value 0 marks a buff as spent: it is stored, adds nothing, and the next UpdateTimeBuff
// removes it although its five seconds have not run.
TEST_F(TimeBuffTest, ABuffWithValueZeroNeverCountsAndIsDropped) {
  status->SetTimeBuff(S::moveSpeedMultiplier, 0, 5.0f);
  EXPECT_EQ(status->GetSkillTimeBuff(S::moveSpeedMultiplier), 1);
  EXPECT_EQ(status->timeBuffList.size(), 1u);
  status->UpdateTimeBuff();
  EXPECT_TRUE(status->timeBuffList.empty());
}

TEST_F(TimeBuffTest, OnlyTheFourMultiplierStatsCanBeBuffed) {
  status->SetTimeBuff(S::criticalRateIncrease, 0.5f, 5.0f);
  // An increase stat is additive, so its neutral value is 0 and not 1. The 0.5 given above must
  // not reach the factor or the kept stat.
  EXPECT_EQ(status->GetSkillTimeBuff(S::criticalRateIncrease), 0);
  EXPECT_EQ(Kept(S::criticalRateIncrease), 0);
  status->SetTimeBuff(S::normalAttackDamageMultiplier, 0.25f, 5.0f);
  status->SetTimeBuff(S::attackSpeedMultiplier, 0.5f, 5.0f);
  EXPECT_FLOAT_EQ(Kept(S::normalAttackDamageMultiplier), 1.25f);
  EXPECT_FLOAT_EQ(Kept(S::attackSpeedMultiplier), 1.5f);
}

// Stopping has to empty the list, bring the kept stats back to 1 and end the waiting routines, or
// a routine would refresh the status later for a buff that is gone.
TEST_F(TimeBuffTest, StopAllTimeBuffCancelsEveryRunningBuff) {
  status->SetTimeBuff(S::attackDamageMultiplier, 0.3f, 1.0f);
  status->SetTimeBuff(S::moveSpeedMultiplier, 0.5f, 2.0f);
  harness.Step(10);
  status->StopAllTimeBuff();
  EXPECT_TRUE(status->timeBuffList.empty());
  EXPECT_EQ(Kept(S::attackDamageMultiplier), 1);
  EXPECT_EQ(Kept(S::moveSpeedMultiplier), 1);
  // The buff box is closed once for the whole stop, not once per buff.
  EXPECT_EQ(RecordedRuleCalls::Instance().Count("CloseBuffBox"), 1);
  int refreshes = Refreshes();
  harness.Step(200);  // past both end times: the cancelled routines never finish
  EXPECT_EQ(Refreshes(), refreshes);
}

// The 120 frames at scale 0 do not use up the half second, while 40 frames at scale 1 do. The wait
// therefore counts scaled time and not frames.
TEST_F(TimeBuffTest, BuffsWaitOnTheScaledClock) {
  status->SetTimeBuff(S::attackDamageMultiplier, 0.5f, 0.5f);
  engine::Time::SetTimeScale(0);
  harness.Step(120);
  EXPECT_FLOAT_EQ(Kept(S::attackDamageMultiplier), 1.5f);
  // Needed for the buff to run out, and it also leaves the global time scale at 1 for later cases.
  engine::Time::SetTimeScale(1);
  harness.Step(40);
  EXPECT_FLOAT_EQ(Kept(S::attackDamageMultiplier), 1);
}

}  // namespace
