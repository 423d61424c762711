// The tier battle and the raid at a fixed step over the shipped demo data.

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/rules/shared/IBattleView.h"
#include "battle/rules/modes/RaidManager.h"
#include "battle/rules/modes/TierBattleManager.h"
#include "data/DatabaseStage/RaidData.h"
#include "data/DatabaseStage/TierBattleEnemyData.h"
#include "engine/Clock.h"
#include "player/UserInfoManager.h"

namespace test {
namespace {

class ModeBattleTest : public BattleFixture {
 protected:
  // The fixture's own stage battle is uninstalled first, so that each test can install the manager
  // of the mode it plays.
  void SetUp() override {
    BattleFixture::SetUp();
    battle.Uninstall();
  }
  // Steps the fight until done() holds or the time is used up. The condition is tested before each
  // step and once more at the end, so one that comes true on the last step still counts. The frame
  // count is rounded down.
  template <class Battle>
  bool Play(Battle& fight, const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(seconds / kStep);
    for (int i = 0; i < frames && !done(); ++i) fight.Step(kStep);
    return done();
  }
  // Overwrites the rows of the shared table in memory, so every enemy in it gets the same
  // strength. The tests call it before Begin.
  static void SetTierEnemies(const std::string& atk, const std::string& hp) {
    for (auto& row : DatabaseStage::TierBattleEnemyData::TierBattleEnemyDataList) {
      row->atk = atk;
      row->hp = hp;
    }
  }
  // Asks UserInfoManager for the user of the record's server instead of reading the record in
  // play, so a tier that was raised but not saved shows up as a difference.
  int SavedTier() { return UserInfoManager::GetUserInfo(record().user.server)->user.userTier; }
};

// Attack 0 keeps the enemies from hurting the party and health 5 makes them fall quickly, so the
// fight runs through to the boss and its promotion.
TEST_F(ModeBattleTest, ATierBattleWonRaisesTheTierAndSavesIt) {
  SetTierEnemies("0", "5");
  TierBattleManager tier;
  tier.Install();
  ASSERT_TRUE(tier.Begin());
  // The compared ending is six characters long: a space, two brackets, two digits and a slash.
  // Only the ending is compared, so the wording before it is free to change.
  EXPECT_EQ(tier.gaugeText.substr(tier.gaugeText.size() - 6), " (0/5)");
  ASSERT_TRUE(Play(tier, [&] { return tier.isResultShown; }, 120));
  EXPECT_EQ(tier.outcome(), TierBattleManager::Outcome::cleared);
  EXPECT_TRUE(tier.isBoss);
  EXPECT_EQ(tier.remainEnemyCount, 0);
  EXPECT_EQ(record().user.userTier, 1);
  EXPECT_EQ(SavedTier(), 1);
  EXPECT_GT(tier.report.kills, 4);
  tier.Uninstall();
}

TEST_F(ModeBattleTest, ATierBattleLostByDeathOrTimeChangesNothing) {
  struct Case {
    std::string atk, hp;
    int failText;
  };
  // The first case has enemies strong enough to kill the leader, which gives text 9006. The second
  // has harmless enemies that cannot be beaten in time, which gives text 50030.
  for (const Case& c : {Case{"1000000000000", "1000000000000", 9006}, Case{"0", "1000000000000", 50030}}) {
    SetTierEnemies(c.atk, c.hp);
    // Both cases share one record, so the tier goes back to 0 before each fight.
    record().user.userTier = 0;
    TierBattleManager tier;
    tier.Install();
    ASSERT_TRUE(tier.Begin());
    ASSERT_TRUE(Play(tier, [&] { return tier.isResultShown; }, tier.timeDuration + 200));
    EXPECT_EQ(tier.outcome(), TierBattleManager::Outcome::failed);
    EXPECT_EQ(tier.failTextIdx, c.failText);
    // Only the time-out case is held to zero here. After a death the value is compared with
    // itself, and the lower bound on the next line is what applies.
    EXPECT_FLOAT_EQ(tier.RestTime(), c.failText == 50030 ? 0.0f : tier.RestTime());
    EXPECT_GE(tier.RestTime(), 0.0f);
    // A boss death arriving after the failure was shown does not promote.
    tier.SetGameClear();
    EXPECT_EQ(record().user.userTier, 0);
    EXPECT_FALSE(tier.isClear);
    tier.Uninstall();
  }
}

TEST_F(ModeBattleTest, ATimeOutAfterTheBossFellStillPromotes) {
  SetTierEnemies("0", "5");
  TierBattleManager tier;
  tier.Install();
  ASSERT_TRUE(tier.Begin());
  // Stops in the gap after the boss has fallen and before the result is shown: the boss stage has
  // been reached, and a first enemy position above 998 stands for no enemy left on the field.
  ASSERT_TRUE(Play(tier, [&] { return tier.isBoss && tier.GetNowEnemyFirstPosX() > 998; }, 120));
  // The clock runs out while the boss's clear is still due.
  tier.timeDuration = 0;
  ASSERT_TRUE(Play(tier, [&] { return tier.isResultShown; }, 10));
  EXPECT_EQ(tier.outcome(), TierBattleManager::Outcome::cleared);
  EXPECT_EQ(record().user.userTier, 1);
  tier.Uninstall();
}

TEST_F(ModeBattleTest, TheExitButtonFailsAtOnceAndTheTopTierIsRefused) {
  TierBattleManager tier;
  tier.Install();
  ASSERT_TRUE(tier.Begin());
  // The condition is never true, so this plays the full three seconds and leaves the fight under
  // way when the exit button is pressed.
  Play(tier, [] { return false; }, 3);
  tier.OnClickExitBtn();
  // The result is expected after a single step, with the same fail text as a lost leader.
  tier.Step(kStep);
  EXPECT_TRUE(tier.isResultShown);
  EXPECT_EQ(tier.failTextIdx, 9006);
  EXPECT_EQ(record().user.userTier, 0);
  tier.Uninstall();

  // At tier 29 Begin refuses and leaves isGaming false. This manager was never installed, so there
  // is nothing to uninstall.
  record().user.userTier = 29;
  TierBattleManager top;
  EXPECT_FALSE(top.Begin());
  EXPECT_FALSE(top.isGaming);
}

TEST_F(ModeBattleTest, TheRaidScoresEveryHitOnABossThatNeverDies) {
  // The boss depends on the weekday, so the clock is pinned to a Sunday to get row 901 on any day
  // the test runs. The system clock is put back at the end.
  engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 27});
  // With no attack the boss cannot kill the leader, so the raid ends by its clock and RestTime
  // reaches zero.
  for (auto& row : DatabaseStage::RaidData::RaidDataList) row->base_atk = 0;
  RaidManager raid;
  raid.Install();
  ASSERT_TRUE(raid.Begin(DateTime::UtcNow()));
  EXPECT_EQ(raid.nowEnemyData->idx, 901);
  ASSERT_TRUE(Play(raid, [&] { return raid.isResultShown; }, 200));
  ASSERT_TRUE(raid.enemyBossCard());
  EXPECT_FALSE(raid.enemyBossCard()->isDead);
  EXPECT_GT(raid.score, BigInteger(0));
  EXPECT_FLOAT_EQ(raid.RestTime(), 0.0f);
  EXPECT_GT(raid.bossAttackCount(), 8);
  // Without a back-end client the score is not sent, and that is said.
  EXPECT_TRUE(harness.LogContains("raid score not submitted"));
  raid.Uninstall();
  engine::Clock::UseSystemClock();
}

TEST_F(ModeBattleTest, TheRaidBossHitsHarderEachTimeAndEndsTheRaidWithTheLeader) {
  engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 27});
  for (auto& row : DatabaseStage::RaidData::RaidDataList) {
    row->base_atk = 1000000;
    row->atk_increase = 2;
  }
  RaidManager raid;
  raid.Install();
  ASSERT_TRUE(raid.Begin(DateTime::UtcNow()));
  ASSERT_TRUE(Play(raid, [&] { return raid.isResultShown; }, 200));
  // The leader's card may already be gone when the result shows, so a null card counts as a dead
  // leader too. Time left on the clock, checked next, shows that the raid did not simply run out.
  EXPECT_TRUE(raid.leaderCard() == nullptr || raid.leaderCard()->isDead);
  EXPECT_GT(raid.RestTime(), 0.0f);
  raid.Uninstall();

  // No boss for the weekday: the raid does not start.
  DatabaseStage::RaidData::RaidDataList.clear();
  RaidManager none;
  EXPECT_FALSE(none.Begin(DateTime::UtcNow()));
  engine::Clock::UseSystemClock();
}

// When the raid boss appears and when it first swings, by the battle's clock.
struct BossTimes : IBattleView {
  // Must be set before the raid starts, because both callbacks read the battle's time through it.
  const BattleManager* battle = nullptr;
  // A value of -1 means not seen yet. The callbacks write only while it is negative, so later
  // swings do not replace the first time.
  double shownAt = -1, firstAttackAt = -1;
  void CardShown(const BattleCard& card) override {
    if (card.cardType == E_Card::raidBoss && shownAt < 0) shownAt = battle->now();
  }
  void CardAttacks(const BattleCard& card) override {
    if (card.cardType == E_Card::raidBoss && firstAttackAt < 0) firstAttackAt = battle->now();
  }
};

TEST_F(ModeBattleTest, TheRaidBossFirstSwingsOneIntervalAfterItsEntrance) {
  engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 27});
  for (float spd : {1.0f, 2.5f}) {
    SCOPED_TRACE(spd);
    for (auto& row : DatabaseStage::RaidData::RaidDataList) {
      row->base_atk = 0;
      row->atk_spd = spd;
    }
    RaidManager raid;
    BossTimes times;
    times.battle = &raid;
    raid.SetView(&times);
    raid.Install();
    ASSERT_TRUE(raid.Begin(DateTime::UtcNow()));
    ASSERT_TRUE(Play(raid, [&] { return times.firstAttackAt >= 0; }, 20));
    ASSERT_GE(times.shownAt, 0);
    // The gap is the 0.85 second entrance plus one attack interval: 1.85 for a speed of 1 and 3.35
    // for 2.5. A larger atk_spd therefore means a slower boss. Two steps of tolerance absorb the
    // rounding to whole frames.
    EXPECT_NEAR(times.firstAttackAt - times.shownAt, 0.85 + spd, 2 * kStep);
    // The view is declared after the raid and so is destroyed before it; detaching it keeps the
    // raid from holding a dangling pointer.
    raid.SetView(nullptr);
    raid.Uninstall();
  }
  engine::Clock::UseSystemClock();
}

}  // namespace
}  // namespace test
