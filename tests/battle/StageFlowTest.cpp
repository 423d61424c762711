// One stage of the demo data played at a fixed step: march, waves, camp, boss, clear and the
// next stage; failures by time-out and by the leader's death with their count-down and restart.

#include <gtest/gtest.h>

#include <map>

#include "battle/BattleFixture.h"
#include "battle/rules/shared/IBattleView.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/DatabaseStage/StageData.h"
#include "data/TableDataManager.h"
#include "support/RecordedRuleCalls.h"

namespace {

class StageFlowTest : public test::BattleFixture {};

TEST_F(StageFlowTest, AStageIsPlayedFromTheMarchToTheBossClearAndTheNextStage) {
  MakeBossHarmless();
  battle.SetAutoBoss(true);
  battle.Begin();
  ASSERT_TRUE(battle.nowStageData);
  EXPECT_EQ(battle.stageIdx(), 1);
  const int waves = battle.nowStageData->enemy_wave_count;
  const BigInteger gold = Currency(102);

  ASSERT_TRUE(RunUntil([&] { return battle.report.campsSpawned == 1; }, 120));
  EXPECT_EQ(battle.report.wavesSpawned, waves);
  EXPECT_EQ(battle.spawnCount, waves + 1);
  ASSERT_TRUE(RunUntil([&] { return battle.isBoss && battle.enemyBossCard(); }, 120));
  EXPECT_GE(battle.report.kills, 1);
  EXPECT_GT(Currency(102), gold);

  ASSERT_TRUE(RunUntil([&] { return battle.isClearDialogOpen; }, 60));
  EXPECT_EQ(battle.report.stagesCleared, 1);
  EXPECT_EQ(battle.report.failures, 0);
  // The dialog counts down 3 s and closes by itself; the next stage starts a second later.
  Run(2.9f);
  EXPECT_TRUE(battle.isClearDialogOpen);
  ASSERT_TRUE(RunUntil([&] { return !battle.isClearDialogOpen; }, 0.2f));
  ASSERT_TRUE(RunUntil([&] { return battle.stageIdx() == 2; }, 1.5f));
  EXPECT_EQ(record().user.highestStage, 2);
  EXPECT_EQ(record().user.lastPlayStage, 2);
  EXPECT_FALSE(battle.isCampClear);
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
}

TEST_F(StageFlowTest, ABossThatOutlastsTheClockFailsTheStageWhichRestartsFromWaveOne) {
  MakeBossEndless();
  battle.SetAutoBoss(true);
  battle.Begin();
  ASSERT_TRUE(RunUntil([&] { return battle.isBoss && battle.isGaming; }, 240));
  const double start = battle.now();
  // The time bar's fill follows its own curve, whatever the limit: 0.5 after 5 s, 0.25 after 10.
  Run(4.8f);
  EXPECT_NEAR(battle.timeBarFill, 0.5f, 0.01f);
  Run(5.0f);
  EXPECT_NEAR(battle.timeBarFill, 0.25f, 0.01f);
  ASSERT_TRUE(RunUntil([&] { return battle.report.failures == 1; }, 40));
  // The clock starts 0.2 s before the party fights: 30 s of limit, then one more second
  // before the failure is called.
  EXPECT_NEAR(battle.now() - start + 0.2, 31.0, 0.05);
  EXPECT_FALSE(battle.isFailDialogOpen);
  ASSERT_TRUE(RunUntil([&] { return battle.isFailDialogOpen; }, 1.1f));
  EXPECT_EQ(battle.failSecondsLeft, 3);
  EXPECT_TRUE(battle.isBoss);
  EXPECT_FALSE(battle.isAutoBoss);
  ASSERT_TRUE(RunUntil([&] { return !battle.isFailDialogOpen; }, 3.1f));
  ASSERT_TRUE(RunUntil([&] { return battle.isGaming; }, 2));
  EXPECT_FALSE(battle.isBoss);
  EXPECT_EQ(battle.stageIdx(), 1);
  EXPECT_LE(battle.spawnCount, 1);
  // The boss stays unlocked after a failed fight.
  EXPECT_TRUE(battle.isCampClear);
  EXPECT_EQ(battle.report.stagesCleared, 0);
}

TEST_F(StageFlowTest, TheLeadersDeathFailsTheFightAfterOneSecondAndACountDown) {
  MakeBossDeadly();
  battle.SetAutoBoss(true);
  battle.Begin();
  ASSERT_TRUE(RunUntil([&] { return battle.report.failures == 1; }, 300));
  ASSERT_TRUE(battle.leaderCard());
  EXPECT_TRUE(battle.leaderCard()->isDead);
  const double failed = battle.now();
  ASSERT_TRUE(RunUntil([&] { return battle.isFailDialogOpen; }, 2));
  EXPECT_NEAR(battle.now() - failed, 1.0, 0.05);
  ASSERT_TRUE(RunUntil([&] { return !battle.isBoss && battle.isGaming; }, 5));
  EXPECT_EQ(battle.stageIdx(), 1);
  EXPECT_FALSE(battle.leaderCard()->isDead);
}

TEST_F(StageFlowTest, TheFunnelLogsTheFirstTwoChapterOpeningsAndTheFirstChaptersClear) {
  for (auto& row : DatabaseStage::EnemyData::EnemyDataList) {
    row->atk = "0";
    row->hp = "1";
  }
  RecordedRuleCalls::Instance().Clear();
  battle.SetAutoBoss(true);
  battle.Begin();  // a new player's first stage opens chapter 1
  std::shared_ptr<DatabaseStage::StageData> last;
  for (const auto& row : DatabaseStage::StageData::StageDataList)
    if (row->chapter == 1 && TableDataManager::Instance()->IsLastStageOfChapter(row->idx)) last = row;
  ASSERT_TRUE(last);
  battle.StartNewStage(last->chapter, last->stage);
  ASSERT_TRUE(RunUntil([&] { return battle.chapter() == 2; }, 300));
  EXPECT_EQ(RecordedRuleCalls::Instance().Details("LogNewUserEvent"),
            (std::vector<std::string>{"6 1챕터인트로웹툰", "22 1챕터클리어웹툰",
                                      "23 2챕터인트로웹툰"}));
}

// The scale of each effect of a kind the field was asked to show.
struct EffectScales : IBattleView {
  std::multimap<E_Effect, float> shown;
  void Effect(const EffectRequest& effect) override { shown.emplace(effect.kind, effect.scale); }
};

TEST_F(StageFlowTest, TheBossEntersAndFallsWithItsCardPictureAtTwiceItsSize) {
  for (auto& row : DatabaseStage::EnemyData::EnemyDataList) {
    row->atk = "0";
    row->hp = "1";
  }
  EffectScales field;
  battle.SetView(&field);
  battle.SetAutoBoss(true);
  battle.Begin();
  ASSERT_TRUE(RunUntil([&] { return battle.report.stagesCleared == 1; }, 200));
  Run(0.5f);
  for (E_Effect kind : {E_Effect::bossEnterCard, E_Effect::bossClear}) {
    auto [from, to] = field.shown.equal_range(kind);
    ASSERT_NE(from, to) << static_cast<int>(kind);
    for (auto it = from; it != to; ++it) EXPECT_FLOAT_EQ(it->second, 2) << static_cast<int>(kind);
  }
  ASSERT_EQ(field.shown.count(E_Effect::bossEnter), 1u);
  battle.SetView(nullptr);
}

}  // namespace
