// The destruction and attribute-stone battles over the demo data at a fixed step: waves of five
// targets that end on the kill goal or the clock, the stones' batches, growth, clock extension
// and threshold drops, and what a win or a loss leaves in the record.

#include <gtest/gtest.h>

#include <filesystem>

#include "battle/rules/modes/AttributeStoneBattleManager.h"
#include "battle/rules/modes/AttributeStoneHp.h"
#include "battle/BattleFixture.h"
#include "battle/rules/modes/DestructionBattleManager.h"
#include "data/Database/CommonData.h"
#include "data/DatabaseAttributeStoneBattle/BattleData.h"
#include "data/DatabaseDestructionBattle/DestructionBattleGoldStageData.h"
#include "player/AttributeStoneProgress.h"
#include "player/DestructionProgress.h"

namespace {

// What the battles asked their display to show.
struct ShownDungeon : IDungeonBattleView {
  // Starts at -1 so that a reported count of 0 can be told from no report.
  int kills = -1;
  std::vector<float> restTimes;
  int tickers = 0;
  bool frozen = false;
  std::vector<InventoryItemInfo> success;
  bool succeeded = false;
  bool failed = false;
  // The tests below expect time or click, so this start value cannot pass for a reported reason.
  E_FailReason reason = E_FailReason::dead;
  void KillCount(int count) override { kills = count; }
  void RestTime(float seconds) override { restTimes.push_back(seconds); }
  void Ticker(const InventoryItemInfo&) override { ++tickers; }
  void PartyFrozen() override { frozen = true; }
  void Success(const std::vector<InventoryItemInfo>& rewards) override {
    succeeded = true;
    success = rewards;
  }
  void Failed(E_FailReason why) override {
    failed = true;
    reason = why;
  }
};

// Changes the loaded table in place, so it has to run before the battle reads the value. A key
// that is not in the list changes nothing and gives no sign.
void SetCommon(const std::string& key, float value) {
  for (auto& row : Database::CommonData::CommonDataList)
    if (row->key == key) row->value = value;
}

// Unlike SetCommon, a key that is not in the map throws here.
void SetStoneData(const std::string& key, float value) {
  DatabaseAttributeStoneBattle::BattleData::BattleDataMap.at(key)->value = value;
}

// Takes the fixture's own battle out so that each test can install a dungeon battle in its place.
// Three scrolls are the known start: a win leaves 2, and a loss leaves 3.
class DungeonBattleTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    battle.Uninstall();
    record().user.scrollCount = 3;
  }
  template <class Battle>
  bool Play(Battle& b, const std::function<bool()>& condition, float seconds) {
    // Steps until the condition holds or the time runs out. A condition that is always false makes
    // this a plain wait, and the steps go on even after the battle is over.
    const int frames = static_cast<int>(seconds / kStep);
    for (int i = 0; i < frames; ++i) {
      if (condition()) return true;
      b.Step(kStep);
    }
    // Asked once more so that a condition met by the very last step still counts.
    return condition();
  }
  bool Saved() { return std::filesystem::exists(UserInfoManager::GetFullFilePath(1)); }
  // Removes the file so that Saved speaks only of saves made after this call.
  void ForgetSave() { std::filesystem::remove(UserInfoManager::GetFullFilePath(1)); }
  ShownDungeon shown;
};

TEST_F(DungeonBattleTest, AWaveIsFiveTargetsAtMultiplesOfTheReferenceX) {
  DestructionBattleManager d;
  d.SetView(&shown);
  d.Install();
  d.firstEnemySpawnX = 8;
  ASSERT_TRUE(d.StartDestruction(E_Destruction::gold, 1));
  EXPECT_TRUE(d.enemyCards().empty());
  // The opening waits a second; the wave is looked at before the march moves it on.
  d.Step(0.9999f);
  // Two steps reach 1.0001 seconds, just past the opening, so the march has had almost no time and
  // 0.01 is tolerance enough. With the reference at 8 the targets stand at 8, 16, 24, 32 and 40.
  d.Step(0.0002f);
  ASSERT_EQ(d.enemyCards().size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(d.enemyCards()[i]->x, 8.0f * (i + 1), 0.01f);
    EXPECT_FLOAT_EQ(d.enemyCards()[i]->y, d.firstEnemySpawnY + 0.3f);
    EXPECT_EQ(d.enemyCards()[i]->cardType, E_Card::destructionGold);
    EXPECT_EQ(d.enemyCards()[i]->nowHp, BigInteger(52));
    EXPECT_TRUE(d.enemyCards()[i]->isUnbeatable);
  }
  EXPECT_TRUE(d.isGaming);
  EXPECT_EQ(shown.kills, 0);
}

TEST_F(DungeonBattleTest, TheKillGoalWinsAtOncePaysTheKillsSavesAndRaisesTheBest) {
  DestructionBattleManager d;
  d.SetView(&shown);
  d.Install();
  const BigInteger gold = Currency(102);
  ASSERT_TRUE(d.StartDestruction(E_Destruction::gold, 1));
  // Called after the start, so a file written before or during it cannot pass for the save made by
  // the win.
  ForgetSave();
  // The limit of 70 seconds lies beyond the clock's end, so a missed goal would still end the
  // battle and fail on the checks below, not on this wait.
  ASSERT_TRUE(Play(d, [&] { return d.isOver(); }, 70));
  EXPECT_EQ(d.outcome, DungeonBattle::Outcome::won);
  EXPECT_EQ(d.killCount, 10);
  EXPECT_LT(d.now(), 60);  // the goal, not the clock
  // Stage 1 of the gold table is worth 36 a kill.
  EXPECT_EQ(d.reward, BigInteger(360));
  // Ten kills at 36 each make 360, and the record must grow by exactly that much.
  EXPECT_EQ(Currency(102) - gold, BigInteger(360));
  EXPECT_EQ(record().user.scrollCount, BigInteger(2));
  const DestructionUserInfo& info = record().user.destructionUserInfo[E_Destruction::gold];
  EXPECT_EQ(info.highScore, BigInteger(360));
  EXPECT_EQ(info.highStage, 1);
  // After a win on stage 1 the best stage is 1, but the stage kept as last played is already the
  // next one.
  EXPECT_EQ(info.lastPlayStage, 2);
  EXPECT_EQ(info.todayCount, 1);
  EXPECT_TRUE(Saved());
  EXPECT_TRUE(shown.succeeded);
  EXPECT_TRUE(shown.frozen);
  ASSERT_EQ(shown.success.size(), 1u);
  EXPECT_EQ(shown.success[0].idx, 102);
  EXPECT_EQ(shown.tickers, 10);
  EXPECT_FALSE(d.isGaming);
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
}

TEST_F(DungeonBattleTest, TheClockEndsTheBattleAWinWithKillsALossWithout) {
  struct Case {
    const char* hp;
    bool won;
  };
  // A goal of 1000 kills is out of reach in the time, which leaves the clock as the only end.
  SetCommon("DestructionBattleEnermyCount", 1000);
  auto& row = DatabaseDestructionBattle::DestructionBattleGoldStageData::
      DestructionBattleGoldStageDataMap.at(1);
  for (const Case& c : {Case{"52", true}, Case{"1000000000000000", false}}) {
    SCOPED_TRACE(c.hp);
    // The row is shared with the table, so each case writes its own HP before the battle starts.
    // The large value keeps any target from dying, which gives the case without kills.
    row->enemy_hp = c.hp;
    shown = ShownDungeon();
    record().user.scrollCount = 3;
    const BigInteger gold = Currency(102);
    DestructionBattleManager d;
    d.SetView(&shown);
    d.Install();
    ASSERT_TRUE(d.StartDestruction(E_Destruction::gold, 1));
    // Waits for the view to be told, not for isOver, since the result shown is what is checked
    // next.
    ASSERT_TRUE(Play(d, [&] { return shown.succeeded || shown.failed; }, 65));
    // The clock is checked once a second from its start, a second after the opening.
    EXPECT_NEAR(d.now(), 61 + (c.won ? 0 : 1), 1.01);
    EXPECT_EQ(d.outcome == DungeonBattle::Outcome::won, c.won);
    if (c.won) {
      EXPECT_GT(d.killCount, 0);
      EXPECT_EQ(Currency(102) - gold, BigInteger(36 * d.killCount));
      EXPECT_EQ(record().user.scrollCount, BigInteger(2));
    } else {
      EXPECT_EQ(shown.reason, E_FailReason::time);
      EXPECT_EQ(Currency(102), gold);
      EXPECT_EQ(record().user.scrollCount, BigInteger(3));
    }
    EXPECT_FALSE(shown.restTimes.empty());
  }
}

TEST_F(DungeonBattleTest, GivingUpLosesAtOnceAndChangesNothing) {
  DestructionBattleManager d;
  d.SetView(&shown);
  d.Install();
  ASSERT_TRUE(d.StartDestruction(E_Destruction::stone, 1));
  // Three seconds take the battle past its opening, so giving up happens while it is running.
  Play(d, [] { return false; }, 3);
  d.GameOver(E_FailReason::click);
  EXPECT_TRUE(shown.failed);
  EXPECT_EQ(shown.reason, E_FailReason::click);
  EXPECT_EQ(record().user.scrollCount, BigInteger(3));
  EXPECT_EQ(record().user.destructionUserInfo[E_Destruction::stone].highStage, 0);
  // A later end of the clock does not turn it into a win.
  Play(d, [] { return false; }, 70);
  EXPECT_FALSE(shown.succeeded);
}

TEST_F(DungeonBattleTest, AMissingStageStartsNothing) {
  DestructionBattleManager d;
  d.SetView(&shown);
  EXPECT_FALSE(d.StartDestruction(E_Destruction::exp, 999));
  // Two seconds is longer than the opening, so a wave that had been scheduled in spite of the
  // failed start would have appeared.
  Play(d, [] { return false; }, 2);
  EXPECT_TRUE(d.enemyCards().empty());
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 2);
  // The two errors belong to this case and are cleared once counted.
  harness.ClearLog();
}

TEST_F(DungeonBattleTest, TheFirstBatchIsTenStonesThatGrowOneByOne) {
  AttributeStoneBattleManager a;
  a.SetView(&shown);
  a.Install();
  a.firstEnemySpawnX = 8;
  a.StartBattle(E_Attribute::blue);
  a.Step(0.9999f);
  a.Step(0.0002f);
  ASSERT_EQ(a.enemyCards().size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const BattleCard& stone = *a.enemyCards()[i];
    // With the reference x at 8 the first stone stands at 18, and each next one is a spawn
    // interval further on.
    EXPECT_NEAR(stone.x, 18 + a.settings.enemySpawnInterval * i, 0.01f);
    EXPECT_EQ(stone.cardType, E_Card::attributeBlue);
    EXPECT_EQ(stone.baseData.attribute, E_Attribute::blue);
    // The growth is counted by the stone's order from 0, so i = 0 is the first stone. The ten
    // stones use orders 0 to 9, which is why nowTotalOrder stands at 10 afterwards.
    EXPECT_EQ(stone.maxHp, AttributeStoneHp::At(BigInteger(350), 1.12f, i));
  }
  EXPECT_EQ(a.nowTotalOrder, 10);
  EXPECT_EQ(a.nowStoneType, E_Currency::BlueEnchantStone);
}

TEST_F(DungeonBattleTest, KillsPushTheClockBackAndTheWinPaysEveryThresholdDrop) {
  // Equal minimum and maximum take the chance out of the drops: four bundles of two items make
  // eight items a stone.
  SetStoneData("bundleDropMin", 4);
  SetStoneData("bundleDropMax", 4);
  SetStoneData("itemDropMin", 2);
  SetStoneData("itemDropMax", 2);
  AttributeStoneBattleManager a;
  a.SetView(&shown);
  a.Install();
  const BigInteger dia = record().user.diaCount;
  const BigInteger red = record().user.redEnchantStoneCount;
  a.StartBattle(E_Attribute::red);
  ASSERT_TRUE(Play(a, [&] { return a.killCount >= 3; }, 60));
  // Takes the 60 seconds of clock and 2 for each kill off the end time, which leaves the moment
  // the clock opened. After 3 kills an end at 67 gives 67 - 60 - 6 = 1.
  const float opened = a.endTime - 60 - 2.0f * a.killCount;
  EXPECT_NEAR(opened, 1.0f, 0.02f);
  // Each kill lengthens the battle, so the limit is far above the basic 61 seconds.
  ASSERT_TRUE(Play(a, [&] { return a.isOver(); }, 600));
  ASSERT_EQ(a.outcome, DungeonBattle::Outcome::won);
  EXPECT_NEAR(a.endTime, 61.0f + 2.0f * a.killCount, 0.02f);
  // Every killed stone crossed all four thresholds, two items each.
  const BigInteger dropped = a.dropDiaCount + a.dropStoneCount;
  // At least, not exactly: a stone still alive at the end may have dropped something too. Every
  // drop is two items, so the sum must still be even.
  EXPECT_GE(dropped, BigInteger(8 * a.killCount));
  EXPECT_EQ(dropped % BigInteger(2), BigInteger(0));
  EXPECT_EQ(record().user.redEnchantStoneCount - red, a.dropStoneCount);
  EXPECT_EQ(record().user.diaCount - dia, a.dropDiaCount);
  EXPECT_EQ(record().user.scrollCount, BigInteger(2));
  EXPECT_EQ(AttributeStoneProgress::HighScore(record().user, E_Attribute::red), a.killCount);
  ASSERT_FALSE(shown.success.empty());
  EXPECT_EQ(shown.success.back().idx, 114);
}

TEST_F(DungeonBattleTest, AStoneBattleWithoutAKillPaysNothing) {
  // HP this high keeps the first stone standing until the clock runs out, so there is neither a
  // kill nor a payment, and the scroll stays unspent.
  SetStoneData("baseHP", 1e15f);
  AttributeStoneBattleManager a;
  a.SetView(&shown);
  a.Install();
  const BigInteger red = record().user.redEnchantStoneCount;
  a.StartBattle(E_Attribute::red);
  ASSERT_TRUE(Play(a, [&] { return shown.failed; }, 70));
  EXPECT_EQ(shown.reason, E_FailReason::time);
  EXPECT_EQ(record().user.redEnchantStoneCount, red);
  EXPECT_EQ(record().user.scrollCount, BigInteger(3));
  EXPECT_EQ(AttributeStoneProgress::HighScore(record().user, E_Attribute::red), 0);
}

// A base of 0 gives the stones a max HP of 0, where a share of HP found by division would have no
// value. Three kills and an empty error log show that hits and drops get by without it.
TEST_F(DungeonBattleTest, StonesOfNoHpDieAtTheFirstHitWithoutDividingByNothing) {
  SetStoneData("baseHP", 0);
  AttributeStoneBattleManager a;
  a.SetView(&shown);
  a.Install();
  a.StartBattle(E_Attribute::green);
  ASSERT_TRUE(Play(a, [&] { return a.killCount >= 3; }, 30));
  EXPECT_EQ(a.enemyCards().front()->maxHp, BigInteger(0));
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
}

// A count of 0 already meets a goal of 0, yet the battle must not end before it begins. The win
// comes with the first kill, which is counted before the reward is made up, so 1 x 36 is paid.
TEST_F(DungeonBattleTest, AKillGoalOfZeroWinsAtTheFirstKillAndStillPaysIt) {
  SetCommon("DestructionBattleEnermyCount", 0);
  DestructionBattleManager d;
  d.SetView(&shown);
  d.Install();
  const BigInteger gold = Currency(102);
  ASSERT_TRUE(d.StartDestruction(E_Destruction::gold, 1));
  ASSERT_TRUE(Play(d, [&] { return d.isOver(); }, 30));
  EXPECT_EQ(d.outcome, DungeonBattle::Outcome::won);
  EXPECT_EQ(d.killCount, 1);
  EXPECT_EQ(Currency(102) - gold, BigInteger(36));
}

}  // namespace
