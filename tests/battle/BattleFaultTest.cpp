// The battle's sound behaviour where the first rules went wrong: hits that cannot land, one
// outcome per fight, the last stage, missing rows, first-clear rewards, stale delayed steps,
// short numbers past the last unit.

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/views/shared/DamageText.h"
#include "core/BigNumber.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/DatabaseStage/StageData.h"
#include "engine/Random.h"
#include "player/ActionData.h"

namespace {

// Adds a way to find a normal enemy and to land a hit of a chosen size without waiting for an
// attack.
class BattleFaultTest : public test::BattleFixture {
 protected:
  // Null while no normal enemy is on the field, so callers wait for one before they dereference
  // it.
  BattleCard* FirstEnemy() {
    for (BattleCard* card : battle.enemyCards())
      if (card->cardType == E_Card::normalEnemy) return card;
    return nullptr;
  }
  // The hit goes straight to GetDamageNow with the leader as its source. The amount is a change of
  // health, hence the minus sign: a damage of 50 is passed as -50.
  void Strike(BattleCard& target, long long damage) {
    ActionData data;
    data.actionCard = battle.leaderCard();
    data.targetCard = &target;
    data.attackType = E_Attack::normal;
    data.targetChangedHealthPowerValue = BigInteger(-damage);
    battle.GetDamageNow(target, data);
  }
};

TEST_F(BattleFaultTest, ALethalHitWhileTheBattleIsNotInPlayLeavesTheEnemyAliveAndBeatable) {
  battle.Begin();
  // Waits out isUnbeatable as well, since otherwise the hit could be refused for that reason and
  // the test would prove nothing about isGaming.
  ASSERT_TRUE(RunUntil([&] { return FirstEnemy() && !FirstEnemy()->isUnbeatable; }, 10));
  BattleCard& enemy = *FirstEnemy();
  const BigInteger hp = enemy.nowHp;
  battle.isGaming = false;
  Strike(enemy, 1000000);
  EXPECT_EQ(enemy.nowHp, hp);
  EXPECT_FALSE(enemy.willDead);
  EXPECT_TRUE(enemy.CanDamage());
  // The same blow now kills, which shows that the refused one left no mark on the card and that
  // its size was lethal.
  battle.isGaming = true;
  Strike(enemy, 1000000);
  EXPECT_TRUE(enemy.isDead);
}

// The camp has the same rule as an enemy: a hit outside play takes no health and does not mark it
// as dying.
TEST_F(BattleFaultTest, ALethalHitOnTheCampWhileNotInPlayLeavesItStanding) {
  battle.Begin();
  ASSERT_TRUE(RunUntil([&] { return battle.campCard() != nullptr; }, 120));
  BattleCard& camp = *battle.campCard();
  battle.isGaming = false;
  Strike(camp, 1000000000);
  EXPECT_FALSE(camp.willDead);
  EXPECT_TRUE(camp.CanDamage());
  EXPECT_EQ(camp.nowHp, camp.maxHp);
}

TEST_F(BattleFaultTest, AFightIsDecidedOnceAtTheBossesDeath) {
  MakeBossHarmless();
  battle.SetAutoBoss(true);
  battle.Begin();
  ASSERT_TRUE(
      RunUntil([&] { return battle.enemyBossCard() && battle.enemyBossCard()->isDead; }, 300));
  // The boss has fallen, its clear is 0.4 s away: a late time-out or death changes nothing.
  battle.SetGameOver(E_FailReason::time);
  battle.SetGameOver(E_FailReason::dead);
  // The clear has to go through after both calls; the counters below then show one clear and no
  // failure.
  ASSERT_TRUE(RunUntil([&] { return battle.stageIdx() == 2; }, 10));
  EXPECT_EQ(battle.report.stagesCleared, 1);
  EXPECT_EQ(battle.report.failures, 0);
}

// The first outcome stands. Both calls come with no time run between them, so the second arrives
// before the battle has moved on from the first.
TEST_F(BattleFaultTest, AFailureIsNotFollowedByASecondOne) {
  MakeBossEndless();
  battle.SetAutoBoss(true);
  battle.Begin();
  // Both flags are needed: isBoss may hold before the fight is in play, and a failure should
  // strike a running fight.
  ASSERT_TRUE(RunUntil([&] { return battle.isBoss && battle.isGaming; }, 240));
  battle.SetGameOver(E_FailReason::click);
  battle.SetGameOver(E_FailReason::dead);
  Run(1);
  EXPECT_EQ(battle.report.failures, 1);
}

// With no stage after it, the last one must start again instead of looking for a row that does not
// exist.
TEST_F(BattleFaultTest, ClearingTheLastStageReplaysIt) {
  MakeBossHarmless();
  const auto& last = DatabaseStage::StageData::StageDataList.back();
  // Set before Begin, which takes its starting stage from lastPlayStage.
  record().user.lastPlayStage = last->idx;
  record().user.highestStage = last->idx;
  // A new player is far too weak for the last stage's enemies.
  for (auto& row : DatabaseStage::EnemyData::EnemyDataList)
    if (row->group_idx == last->group_idx) row->hp = "1";
  battle.SetAutoBoss(true);
  battle.Begin();
  EXPECT_EQ(battle.stageIdx(), last->idx);
  ASSERT_TRUE(RunUntil([&] { return battle.report.stagesCleared == 1; }, 600));
  // Waits until the waves are back in play, so the stage number is read after the move that
  // follows the clear, not before.
  ASSERT_TRUE(RunUntil([&] { return battle.isGaming && !battle.isBoss; }, 10));
  EXPECT_EQ(battle.stageIdx(), last->idx);
  // No chapter to move into is asked of the table's last stage.
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
}

// The fallback is also written to the record, so the bad number does not come back at the next
// start, and the log names it.
TEST_F(BattleFaultTest, AMissingLastPlayedStageStartsFromStageOneWithAnError) {
  record().user.lastPlayStage = 99999;
  battle.Begin();
  EXPECT_EQ(battle.stageIdx(), 1);
  EXPECT_EQ(record().user.lastPlayStage, 1);
  EXPECT_TRUE(harness.LogContains("99999"));
}

// Moving the rows to group -1 leaves group 1 without enemies while the stage still refers to it.
// It is done before Begin, so the first spawn already finds none.
TEST_F(BattleFaultTest, AGroupWithoutEnemiesSpawnsNoCampAndNoBossAndSaysSo) {
  for (auto& row : DatabaseStage::EnemyData::EnemyDataList)
    if (row->group_idx == 1) row->group_idx = -1;
  battle.Begin();
  Run(20);
  EXPECT_FALSE(battle.campCard());
  EXPECT_TRUE(battle.enemyCards().empty());
  EXPECT_TRUE(harness.LogContains("no normal enemy"));
  // Without a camp nothing can clear it, so the flag is set by hand to let the button reach the
  // search for a boss.
  battle.isCampClear = true;
  battle.OnClickBossBtn();
  Run(3);
  EXPECT_FALSE(battle.enemyBossCard());
  EXPECT_TRUE(harness.LogContains("has no boss"));
}

TEST_F(BattleFaultTest, EveryFirstClearRewardIsGranted) {
  MakeBossHarmless();
  battle.SetAutoBoss(true);
  battle.Begin();
  // Balances from before the clear: the gains are checked as differences, whatever the player
  // already owned.
  const BigInteger dia = Currency(101), pearl = Currency(117);
  ASSERT_TRUE(RunUntil([&] { return battle.isClearDialogOpen; }, 300));
  ASSERT_FALSE(battle.clearDialogRewards.empty());
  // Summed, because one currency may appear in several rewards of the dialog.
  BigInteger diaGained, pearlGained;
  for (const InventoryItemInfo& reward : battle.clearDialogRewards) {
    if (reward.idx == 101) diaGained += reward.count;
    if (reward.idx == 117) pearlGained += reward.count;
  }
  EXPECT_EQ(Currency(101) - dia, diaGained);
  EXPECT_EQ(Currency(117) - pearl, pearlGained);
  // Confirming early closes the dialog once; the count-down then does nothing.
  battle.ConfirmClearDialog();
  battle.ConfirmClearDialog();
  EXPECT_FALSE(battle.isClearDialogOpen);
  // Long enough for the count-down to run out. Had it or the second confirmation also moved on,
  // the stage would be past 2.
  Run(4);
  EXPECT_EQ(battle.stageIdx(), 2);
}

// Steps scheduled by the old stage must not act on the new one, where the camp has yet to be
// cleared.
TEST_F(BattleFaultTest, ANewStageCancelsTheDelayedBossUnlockAndWaveRestart) {
  battle.Begin();
  ASSERT_TRUE(RunUntil([&] { return battle.isDoingTransition; }, 200));
  // Stops part-way through the transition, while its delayed steps are still waiting.
  Run(1);
  battle.StartNewStage(1, 2);
  const int spawnsAfterStart = battle.spawnCount;
  // Runs past the moment when the old steps were due; isCampClear still false shows that the
  // unlock was dropped.
  Run(4);
  EXPECT_FALSE(battle.isCampClear);
  EXPECT_GE(battle.spawnCount, spawnsAfterStart);
  EXPECT_EQ(battle.stageIdx(), 2);
}

// Digits go in groups of four, and only the top two are shown: 123456789 is 1, 2345 and 6789,
// giving "1B2345A". A lower group has no padding (10005 is "1A5"), a zero one is left out, and the
// sign is dropped.
TEST_F(BattleFaultTest, ShortNumbersKeepTheLastUnitPastTheEnd) {
  struct Case {
    const char* amount;
    const char* text;
  };
  for (const Case& c : {Case{"12345", "1A2345"}, Case{"10000", "1A"}, Case{"10005", "1A5"},
                        Case{"123456789", "1B2345A"}, Case{"100000000", "1B"}, Case{"9999", "9999"},
                        Case{"-12345", "1A2345"}}) {
    EXPECT_EQ(DamageText::ShortForm(BigInteger::Parse(c.amount)), c.text) << c.amount;
  }
  // 10^64 has more groups than there are unit letters.
  std::string text = DamageText::ShortForm(BigInteger::Pow(BigInteger(10), 64));
  // 10^64 is a 1 followed by sixteen groups of four zeros, while O is the fifteenth letter, so the
  // unit has to stay at the last one.
  EXPECT_EQ(text.find('!'), std::string::npos) << text;
  EXPECT_NE(text.find('O'), std::string::npos) << text;
}

TEST_F(BattleFaultTest, AnEmptyStageNeverDividesTheProgressByZero) {
  // The list holds pointers, so this changes the table's own row, and it must come before Begin
  // reads the count.
  auto stage = DatabaseStage::StageData::StageDataList.front();
  stage->normal_enemy_count = 0;
  battle.Begin();
  Run(5);
  EXPECT_EQ(battle.totalEnemyCount, 0);
  // A total of 0 gives 0 instead of a division, whatever the numerator.
  EXPECT_EQ(BigNumber::GetFloat(BigInteger(5), BigInteger(0)), 0.0f);
}

}  // namespace

namespace {

class AutoBossRefusedTest : public test::BattleFixture {};

// The transition after the camp stops the waves. If the boss entry is then refused, something must
// start them again, or the battle would stand still.
TEST_F(AutoBossRefusedTest, ARefusedAutomaticBossEntryBringsTheWavesBack) {
  limits->boss = false;
  battle.SetAutoBoss(true);
  battle.Begin();
  ASSERT_TRUE(RunUntil([&] { return battle.isDoingTransition; }, 200));
  // Taken during the transition, so a higher count later can only come from enemies killed after
  // it.
  const int kills = battle.report.kills;
  ASSERT_TRUE(RunUntil([&] { return battle.report.kills > kills; }, 60));
  EXPECT_FALSE(battle.isBoss);
  // The refusal does not take back the cleared camp.
  EXPECT_TRUE(battle.isCampClear);
}

}  // namespace
