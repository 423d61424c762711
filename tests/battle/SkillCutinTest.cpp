/*
 * Steps a cut-in through chosen clock values and asks for spawn positions and extra directions,
 * with no battle or scene behind them. Showing takes the start time last and Step takes the time
 * itself rather than a frame's length, so the checks are written as start plus elapsed. The spawn
 * checks share one seeded generator, so their random draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include "battle/views/shared/SkillCutin.h"
#include "battle/rules/shared/SkillDirection.h"

namespace {

TEST(SkillCutinTest, ALeaderCutinIsGoneAfter087SecondsAnEnemyOneAfter113) {
  struct Case {
    bool leader;
    float gone;
  };
  for (const Case& c : {Case{true, 0.87f}, Case{false, 1.13f}}) {
    SkillCutin cutin;
    if (c.leader)
      cutin.Show("leader", 0, 1, 10);
    else
      cutin.ShowDefault("boss", false, 10);
    // A hundredth on either side brackets the end: a leader cut-in shown at 10 is still up at
    // 10.86 and gone at 10.88.
    cutin.Step(10 + c.gone - 0.01f);
    EXPECT_TRUE(cutin.visible());
    EXPECT_FALSE(cutin.illustVisible());
    EXPECT_EQ(cutin.titleVisible(), c.leader);
    cutin.Step(10 + c.gone + 0.01f);
    EXPECT_FALSE(cutin.visible());
  }
}

TEST(SkillCutinTest, ShowingAgainRestartsAndStopHidesAtOnce) {
  SkillCutin cutin;
  cutin.ShowDefault("a", true, 0);
  cutin.ShowDefault("b", true, 0.2f);
  // The second showing counts from 0.2, so it ends at 1.07. At 1.0 the first one, started at 0,
  // would already have ended at 0.87.
  cutin.Step(1.0f);
  EXPECT_TRUE(cutin.visible());
  EXPECT_EQ(cutin.picture(), "b");
  cutin.Step(1.08f);
  EXPECT_FALSE(cutin.visible());
  cutin.ShowDefault("c", true, 2);
  cutin.Stop();
  cutin.Step(2.1f);
  EXPECT_FALSE(cutin.visible());
}

TEST(SkillDirectionTest, SpawnPlacesByKindAndTheRainDrawsWithinItsBox) {
  std::mt19937 cosmetic(1);
  auto at = SkillDirection::GetSpawnPos(static_cast<E_Effect>(3208), cosmetic);
  EXPECT_FLOAT_EQ(at.x, 0.4f);
  at = SkillDirection::GetSpawnPos(static_cast<E_Effect>(3312), cosmetic, true);
  EXPECT_FLOAT_EQ(at.y, -1.94f);
  at = SkillDirection::GetSpawnPos(E_Effect::skill_leader_special_green, cosmetic);
  EXPECT_FLOAT_EQ(at.x, 6.9f);
  for (int k = 0; k < 50; ++k) {
    at = SkillDirection::GetSpawnPos(E_Effect::skill_blue11, cosmetic);
    EXPECT_GE(at.x, 1.5f);
    EXPECT_LE(at.x, 11.0f);
    EXPECT_GE(at.y, -1.0f);
    EXPECT_LE(at.y, 2.0f);
  }
  EXPECT_FLOAT_EQ(SkillDirection::GetSpawnPos(E_Effect::skill_red4, cosmetic).x, 0);
}

TEST(SkillDirectionTest, OnlyTheFirstFourthAndEleventhSkillsHaveExtraDirections) {
  for (int colour = 1; colour <= 3; ++colour)
    for (int k = 1; k <= 14; ++k) {
      // The number is 3000 plus a hundred per colour plus the skill, so colour 2 and skill 4 give
      // 3204.
      const auto kind = static_cast<E_Effect>(3000 + colour * 100 + k);
      EXPECT_EQ(SkillDirection::HasExtraDirection(kind), k == 1 || k == 4 || k == 11) << k;
    }
  EXPECT_FALSE(SkillDirection::HasExtraDirection(E_Effect::skill_leader_special_red));
}

}  // namespace
