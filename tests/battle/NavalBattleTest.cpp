// The naval mini-game's rules at a fixed step, without a field: volleys, sinking, the next
// enemy, the clock and both ways a stage ends.

#include <gtest/gtest.h>

#include <vector>

#include "battle/rules/naval/NavalArrowManager.h"
#include "battle/rules/naval/NavalBattleManager.h"
#include "battle/rules/naval/Naval_HpBar.h"

namespace {

constexpr float kNavalStep = 1.0f / 60.0f;

// Counts the impacts the rules ask the field to show.
struct Impacts : IBattleView {
  int plain = 0;
  int fire = 0;
  void Effect(const EffectRequest& effect) override {
    if (effect.kind == E_Effect::damage_naval_arrow) ++plain;
    if (effect.kind == E_Effect::damage_naval_firearrow) ++fire;
  }
};

class NavalBattleTest : public ::testing::Test {
 protected:
  void SetUp() override { battle.SetView(&impacts); }
  void Run(float seconds) {
    for (int k = 0; k < static_cast<int>(seconds / kNavalStep + 0.5f); ++k) battle.Step(kNavalStep);
  }
  bool RunUntil(const std::function<bool()>& condition, float seconds) {
    for (int k = 0; k < static_cast<int>(seconds / kNavalStep); ++k) {
      if (condition()) return true;
      battle.Step(kNavalStep);
    }
    return condition();
  }

  NavalBattleManager battle;
  Impacts impacts;
};

TEST_F(NavalBattleTest, AStagePlaysToItsTimeOutAsALossAfterSinkingOneEnemy) {
  battle.Begin();
  battle.StageStart();
  EXPECT_FALSE(battle.isGameOver);
  EXPECT_TRUE(battle.myShip.active);
  ASSERT_TRUE(RunUntil([&] { return battle.isGameOver; }, 40));
  // The clock starts after 3 s and runs 20: the stage ends at 23 s.
  EXPECT_NEAR(battle.clock(), 23, 0.05);
  EXPECT_EQ(battle.naval.losses, 1);
  EXPECT_EQ(battle.naval.timeOuts, 1);
  // The first enemy comes at 3.5 s and sinks in ten volleys; the second is not done by 23 s.
  EXPECT_EQ(battle.naval.enemiesSunk, 1);
  EXPECT_EQ(battle.nowEnemyShipNum, 0);
  EXPECT_EQ(battle.clockShown, 0);
  EXPECT_FALSE(battle.myShip.battling());
  EXPECT_FALSE(battle.enemyShip().battling());
  // Nothing moves on after the end.
  Run(10);
  EXPECT_EQ(battle.naval.losses, 1);
  EXPECT_EQ(battle.naval.enemiesSunk, 1);
}

TEST_F(NavalBattleTest, SinkingThePlayersShipEndsTheStageAsALossBeforeTheClock) {
  battle.myShipInfo.hp = 300;
  battle.StageStart();
  ASSERT_TRUE(RunUntil([&] { return battle.isGameOver; }, 30));
  EXPECT_EQ(battle.naval.losses, 1);
  EXPECT_EQ(battle.naval.timeOuts, 0);
  EXPECT_TRUE(battle.myShip.willDead);
  EXPECT_EQ(battle.myShip.trigger, "Dead");
  EXPECT_LT(battle.clock(), 8);
  EXPECT_FALSE(battle.clockRunning());
  // The sunk ship is hidden 1.5 s after its end.
  Run(1.6f);
  EXPECT_FALSE(battle.myShip.active);
}

TEST_F(NavalBattleTest, TenVolleysSinkAnEnemyWithPlainOrFireArrows) {
  struct Case {
    bool fire;
    float hpAfterNine;
  };
  for (Case c : {Case{false, 100}, Case{true, 10}}) {
    SCOPED_TRACE(c.fire ? "fire" : "plain");
    NavalBattleManager naval;
    naval.StageStart();
    naval.SetFireArrow(c.fire);
    ShipObject& enemy = naval.enemyShips[1];  // the first to come
    ShipObject& mine = naval.myShip;
    while (mine.volleys < 9) naval.Step(kNavalStep);
    EXPECT_FLOAT_EQ(enemy.hpBar.nowHp, c.hpAfterNine);
    EXPECT_TRUE(enemy.CanDamage());
    while (mine.volleys < 10) naval.Step(kNavalStep);
    EXPECT_TRUE(enemy.willDead);
    EXPECT_FLOAT_EQ(enemy.hpBar.nowHp, 0);
    // A ship about to sink takes no further hits.
    EXPECT_FALSE(mine.Attack(enemy, false, 1));
    EXPECT_FALSE(naval.isFireOn);
  }
}

TEST_F(NavalBattleTest, TheClockShowsTwentyForThreeSecondsThenCountsDown) {
  battle.StageStart();
  Run(2.9f);
  EXPECT_EQ(battle.clockShown, 20);
  Run(0.6f);
  EXPECT_EQ(battle.clockShown, 19);
  Run(10);
  EXPECT_EQ(battle.clockShown, 9);
}

TEST_F(NavalBattleTest, TheNextEnemyIsTheOtherObjectSoTheSinkingOneCanFinish) {
  battle.StageStart();
  ASSERT_TRUE(RunUntil([&] { return battle.enemyShips[1].active; }, 5));
  ShipObject& first = battle.enemyShips[1];
  ASSERT_TRUE(RunUntil([&] { return battle.naval.enemiesSunk == 1; }, 15));
  ASSERT_TRUE(RunUntil([&] { return battle.enemyShips[0].active; }, 2));
  EXPECT_EQ(battle.nowEnemyShipNum, 0);
  EXPECT_TRUE(first.active);
  EXPECT_EQ(first.trigger, "Dead");
  Run(1.6f);
  EXPECT_FALSE(first.active);
  EXPECT_TRUE(battle.enemyShips[0].active);
}

TEST_F(NavalBattleTest, AnEnemySinkingAfterTheStageEndedBringsNoOtherEnemyNorASecondResult) {
  battle.StageStart();
  ShipObject& mine = battle.myShip;
  ASSERT_TRUE(RunUntil([&] { return mine.volleys == 10; }, 20));
  ASSERT_TRUE(battle.enemyShip().willDead);
  // The player leaves while the enemy's sinking is still under way.
  battle.SetGameOver(false);
  Run(5);
  EXPECT_EQ(battle.naval.losses, 1);
  EXPECT_EQ(battle.naval.enemiesSunk, 0);
  EXPECT_FALSE(battle.enemyShips[1].active);
  EXPECT_FALSE(mine.battling());
}

TEST_F(NavalBattleTest, EachVolleyIsTenPooledArrowsThatLandAndComeBack) {
  battle.StageStart();
  ASSERT_TRUE(RunUntil([&] { return battle.myShip.volleys == 1; }, 10));
  auto mineInFlight = [&] {
    int count = 0;
    for (const NavalArrow* arrow : battle.arrows.arrowInBattle) count += arrow->isMyArrow ? 1 : 0;
    return count;
  };
  // One arrow every second frame: all ten are out a third of a second in.
  Run(0.34f);
  EXPECT_EQ(mineInFlight(), 10);
  EXPECT_EQ(battle.arrows.objectCount() % 5, 0u);
  Run(0.56f);
  EXPECT_EQ(mineInFlight(), 0);
  EXPECT_GE(impacts.plain, 10);
  const size_t made = battle.arrows.objectCount();
  ASSERT_TRUE(RunUntil([&] { return battle.myShip.volleys == 3; }, 5));
  Run(1);
  // Arrows come back to the pool and are reused, not made anew for every volley.
  EXPECT_LE(battle.arrows.objectCount(), made + 10);
  EXPECT_EQ(NavalArrowManager::GetArrowDelay(E_Arrow::enemyArrow), 0.6f);
}

TEST(NavalHpBarTest, TheRedBarFollowsTheHitAfterItsDelayAndTheWhiteTrails) {
  Naval_HpBar bar;
  bar.Init(1000);
  bar.Step(0, 0);
  bar.ChangeHp(-5, 0.5f);
  EXPECT_FLOAT_EQ(bar.nowHp, 0);
  bar.Step(0.4f, 0.4f);
  EXPECT_FLOAT_EQ(bar.redRate, 1);
  bar.Step(0.5f, 0.1f);
  EXPECT_FLOAT_EQ(bar.redRate, 0);
  EXPECT_EQ(bar.displayPercentage, 0);  // no change speed in the defaults: the bar jumps
  // A bar of no size reads as empty.
  Naval_HpBar empty;
  empty.Init(0);
  EXPECT_GE(empty.GetHpAnimatingTime(), 0);
}

}  // namespace
