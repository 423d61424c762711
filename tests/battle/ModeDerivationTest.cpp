#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/BattleManager.h"

namespace {

// A mode with no waves, no camp and a clock of its own: one enemy that stands still.
class OneTargetMode : public BattleManager {
 public:
  int killed = 0;
  int exhausted = 0;
  int leaderDeaths = 0;
  float clockEnd = 0;
  bool timedOut = false;

  void Start(const BigInteger& hp) {
    SpawnMyCards();
    BattleCard* enemy = TakeEnemy();
    enemy->Reset(E_Card::normalEnemy);
    enemy->x = 0.5f;
    enemy->maxHp = enemy->nowHp = hp;
    isGaming = true;
    routines_.leaderAttack = true;
    routines_.time = true;
    clockEnd = nowF() + 5;
  }

 protected:
  void StepTimeLimit() override {
    if (nowF() < clockEnd) return;
    routines_.time = false;
    timedOut = true;
    StopBattleRoutines();
  }
  void OnEnemyHpChanged(BattleCard& card) override {
    if (card.nowHp <= BigInteger(0)) EnemyDead(card);
  }
  void OnNormalEnemyKilled(BattleCard&) override { ++killed; }
  void OnEnemyExhausted(BattleCard&) override { ++exhausted; }
  void OnLeaderDead() override { ++leaderDeaths; }
};

// Counts what the rules ask to show.
struct Shown : IBattleView {
  int hitEffects = 0;
  void Effect(const EffectRequest& effect) override {
    const int kind = static_cast<int>(effect.kind);
    if (kind > 1000 && kind < 1010) ++hitEffects;
  }
};

class ModeDerivationTest : public test::BattleFixture {};

TEST_F(ModeDerivationTest, AModeWithoutWavesUsesTheBasesPartyAttacksAndKillReports) {
  battle.Uninstall();
  OneTargetMode mode;
  Shown shown;
  mode.SetView(&shown);
  mode.Start(BigInteger(1));
  for (int k = 0; k < 120 && mode.killed == 0; ++k) mode.Step(kStep);
  EXPECT_EQ(mode.killed, 1);
  EXPECT_EQ(mode.exhausted, 1);
  EXPECT_EQ(mode.report.kills, 1);
  EXPECT_GE(shown.hitEffects, 1);
  for (int k = 0; k < 70; ++k) mode.Step(kStep);
  EXPECT_TRUE(mode.enemyCards().empty());
}

TEST_F(ModeDerivationTest, TheModesOwnClockEndsItsFightAndStopsTheRoutines) {
  battle.Uninstall();
  OneTargetMode mode;
  mode.Start(BigInteger::Parse("1000000000000000000"));
  for (int k = 0; k < 6 * 60; ++k) mode.Step(kStep);
  EXPECT_TRUE(mode.timedOut);
  EXPECT_FALSE(mode.isGaming);
  EXPECT_EQ(mode.killed, 0);
}

}  // namespace
