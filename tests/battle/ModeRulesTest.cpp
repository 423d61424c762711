// The rules of the special modes' doors, the stage select and the sweep, without screens, over
// the shipped demo data.

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/views/modes/RaidRankingResult.h"
#include "battle/views/stage/StageSelectLayout.h"
#include "data/DatabaseStage/RaidData.h"
#include "data/DatabaseStage/StageData.h"
#include "data/DatabaseStage/TierBattleData.h"
#include "player/E_Currency.h"
#include "player/RaidSchedule.h"
#include "player/RecordChanges.h"
#include "player/SweepRules.h"
#include "player/TierPromotion.h"
#include "player/UserInfoManager.h"

namespace test {
namespace {

// Calls the static rule functions of the raid, the tier battle, the sweep and the stage select
// with fixed DateTime values, so no result hangs on the real clock. Most tests change the user of
// the fixture's record, call a rule and check the record in memory. Where saving matters, they
// either read the record again through Saved() or put a CountingListener in place of the current
// RecordChanges listener. The table lists are static and some tests erase or add rows in them. The
// last tests need no record and hand JSON answers to RaidRankingResult.
class CountingListener : public IRecordChanges {
 public:
  // One call adds one to one of the two counters, however many changes its list holds; changedNow
  // takes the lists that SavesAtOnce picks out.
  int changed = 0;
  int changedNow = 0;
  void OnRecordChanges(const std::vector<RecordChange>& changes) override {
    if (UserInfoManager::SavesAtOnce(changes)) { ++changedNow; } else { ++changed; }
  }
};

class ModeRulesTest : public BattleFixture {
 protected:
  // Reads the record anew as an object of its own, so a rule that changed the fixture's record but
  // did not save it shows up as a difference.
  std::unique_ptr<UserInfo> Saved() { return UserInfoManager::GetUserInfo(record().user.server); }
};

TEST_F(ModeRulesTest, TheRaidBossFollowsTheUtcWeekday) {
  struct Case {
    DateTime now;
    int boss;
  };
  // 2026-12-27 is a Sunday; 16:00 UTC Saturday is already Sunday in Korea, still Saturday's boss.
  for (Case c : {Case{DateTime::Utc(2026, 12, 27, 3), 901}, Case{DateTime::Utc(2026, 12, 28), 902},
                 Case{DateTime::Utc(2026, 12, 26, 16), 907}}) {
    // 28 December is a Monday and gives 902, one after Sunday's 901; Saturday gives 907, so the
    // seven bosses run from Sunday to Saturday.
    auto row = RaidSchedule::GetTodayRaid(c.now);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->idx, c.boss);
  }
}

TEST_F(ModeRulesTest, AMissingRaidRowIsNoBossAndAnError) {
  auto& list = DatabaseStage::RaidData::RaidDataList;
  list.erase(list.begin());  // the Sunday row
  EXPECT_FALSE(RaidSchedule::GetTodayRaid(DateTime::Utc(2026, 12, 27, 3)));
  // The logged day is 0 because weekdays count from Sunday as 0; the line tells a maintainer which
  // row the table lacks.
  EXPECT_TRUE(harness.LogContains("appear_day 0"));
}

TEST_F(ModeRulesTest, ARaidEntryIsSavedTheMomentItIsTaken) {
  UserInfoUser& user = record().user;
  DateTime day = DateTime::Utc(2026, 12, 27, 3);
  ASSERT_TRUE(RaidSchedule::Enter(user, day));
  // Quitting now: the file already holds the entry.
  auto saved = Saved();
  // A failed read gives a null pointer, so the test must stop here before it follows it.
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->user.raidTodayCount, 1);
  EXPECT_EQ(saved->user.lastRaidDate, day);
  // Two entries fit in one day. The third, two hours after the first, is refused and leaves the
  // count at 2 instead of raising it to 3.
  ASSERT_TRUE(RaidSchedule::Enter(user, day.AddHours(1)));
  EXPECT_FALSE(RaidSchedule::Enter(user, day.AddHours(2)));
  EXPECT_EQ(user.raidTodayCount, 2);
  EXPECT_EQ(RaidSchedule::ShownCount(user), 2);
  // 15:00 UTC begins the next Korean day.
  EXPECT_FALSE(RaidSchedule::ResetIfNewDay(user, DateTime::Utc(2026, 12, 27, 14, 59)));
  // The entries were taken on the 27th at noon Korean time. 14:59 UTC is 23:59 of that same day
  // there, and one minute later it is the 28th, so the count goes back to 0.
  EXPECT_TRUE(RaidSchedule::ResetIfNewDay(user, DateTime::Utc(2026, 12, 27, 15)));
  EXPECT_EQ(RaidSchedule::ShownCount(user), 0);
}

TEST_F(ModeRulesTest, TheTierBattleFightsTheNextTierAndRefusesAtTheTop) {
  UserInfoUser& user = record().user;
  // The argument is the tier already held, and the answer is the row above it: a fresh record gets
  // the battle for tier 1.
  auto next = TierPromotion::GetNextBattle(user.userTier);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->tier, 1);
  // Promote takes the row that was fought and sets the user's tier from it; the read below shows
  // that it also saves, with no further call.
  TierPromotion::Promote(user, *next);
  EXPECT_EQ(user.userTier, 1);
  auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->user.userTier, 1);

  // The last row is taken as the highest tier, which relies on the list being in rising order.
  int top = DatabaseStage::TierBattleData::TierBattleDataList.back()->tier;
  user.userTier = top;
  // With no row above the top there is nothing to fight, and CanChallenge must agree with that
  // empty answer.
  EXPECT_FALSE(TierPromotion::GetNextBattle(top));
  EXPECT_FALSE(TierPromotion::CanChallenge(user));
}

TEST_F(ModeRulesTest, TheAfterTierBattleMarkIsSetAtTiersSixAndEighteenOnly) {
  struct Case {
    int tier, previous, want;
  };
  // Tier 6 sets the mark to 1 and tier 18 sets it to 2. The other tiers tried hand back the
  // previous mark: 12 keeps 1 and 7 keeps 0.
  for (Case c : {Case{6, 0, 1}, Case{18, 1, 2}, Case{12, 1, 1}, Case{7, 0, 0}})
    EXPECT_EQ(TierPromotion::AfterTierBattleActivate(c.tier, c.previous), c.want) << c.tier;
}

TEST_F(ModeRulesTest, TheSweepPaysTheComputedRewardsOfTheHighestStage) {
  // Stage 1: gold 5..8, experience 2, 11 runs, sweep time 60; drops 113..116 (1..4 at 0.3),
  // 903 (1..3 at 0.02), 201 and 301 (1 at 0.002).
  record().user.highestStage = 1;
  // Each amount is average times chance times runs times sweep time, with 11 * 60 = 660. Gold is
  // 6.5 * 660 = 4290 and experience 2 * 660 = 1320. Items 113 to 116 give 2.5 * 0.3 * 660 = 495
  // each, 903 gives 2 * 0.02 * 660 = 26.4, paid as 26, and 201 and 301 give 1.32, paid as 1.
  std::vector<InventoryItemInfo> want = {{102, 4290}, {901, 1320}, {113, 495}, {114, 495},
                                         {115, 495},  {116, 495},  {903, 26},  {201, 1},
                                         {301, 1}};
  EXPECT_EQ(SweepRules::GetRewards(record().user, 1, 1), want);
  // The gains scale gold and experience only.
  auto doubled = SweepRules::GetRewards(record().user, 2, 3);
  EXPECT_EQ(doubled[0].count, BigInteger(8580));
  EXPECT_EQ(doubled[1].count, BigInteger(3960));
  EXPECT_EQ(doubled[2].count, BigInteger(495));
}

TEST_F(ModeRulesTest, ASweepOfNoRunsPaysZerosAndAHugeStageDoesNotWrap) {
  DatabaseStage::StageData stage;
  // Each bound still fits a signed 32-bit number, but their sum of 4'000'000'000 does not, so
  // averaging them in 32 bits would already wrap.
  stage.gold_drop_min = 2'000'000'000;
  stage.gold_drop_max = 2'000'000'000;
  stage.exp_drop = 2'000'000'000;
  stage.item_drop_idx = 101;
  stage.sweep_count = 0;
  auto none = SweepRules::GetRewards(stage, 1, 1);
  // Gold, experience and seven drops keep their places at a count of 0; a sweep without runs does
  // not shorten the list.
  ASSERT_EQ(none.size(), 9u);
  for (const InventoryItemInfo& item : none) EXPECT_EQ(item.count, BigInteger(0)) << item.idx;
  stage.sweep_count = 20;
  // 2'000'000'000 * 20 * 60 is 2.4e12. Floats of that size lie 262144 apart, and the nearest one
  // is 2399999885312, hence the odd digits expected below.
  auto big = SweepRules::GetRewards(stage, 1, 1);
  // 2.4e12 in single precision, as the rule computes it; far past 32 bits, and not wrapped.
  EXPECT_EQ(big[0].count.ToString(), "2399999885312");
  EXPECT_EQ(big[1].count.ToString(), "2399999885312");
}

TEST_F(ModeRulesTest, SweepsGoFromAdvertisementsToFiveBoughtThenNone) {
  UserInfo& info = record();
  info.user.highestStage = 1;
  // The five prices add up to 800, so the refusal after them comes from the daily limit and not
  // from an empty purse.
  info.user.AddCurrency(E_Currency::Dia, 10000);
  DateTime now = DateTime::Utc(2026, 12, 27, 3);
  auto rewards = SweepRules::GetRewards(info.user, 1, 1);
  EXPECT_TRUE(SweepRules::IsAdMode(info.user));
  // The flag says whether the sweep is paid for by an advertisement. Buying is refused while
  // advertisements are left, even with enough diamonds.
  EXPECT_EQ(SweepRules::Play(info, false, rewards, now), SweepRules::Result::wrongMode);
  for (int i = 0; i < SweepRules::AdCount(); ++i)
    EXPECT_EQ(SweepRules::Play(info, true, rewards, now), SweepRules::Result::done);
  EXPECT_FALSE(SweepRules::IsAdMode(info.user));
  int prices[] = {50, 100, 150, 200, 300};
  for (int price : prices) {
    // The price has to be read before Play, since each bought sweep moves it on to the next step.
    EXPECT_EQ(SweepRules::GetPriceText(info.user), std::to_string(price));
    BigInteger before = info.user.diaCount;
    EXPECT_EQ(SweepRules::Play(info, false, rewards, now), SweepRules::Result::done);
    EXPECT_EQ(info.user.diaCount, before - BigInteger(price));
  }
  EXPECT_EQ(SweepRules::GetPriceText(info.user), "-");
  // The refused sixth purchase must leave the count at 5, which is checked next.
  EXPECT_EQ(SweepRules::Play(info, false, rewards, now), SweepRules::Result::soldOut);
  EXPECT_EQ(info.user.sweepDiaTodayCount, 5);
  // A new Korean day starts over with the advertisements.
  EXPECT_TRUE(SweepRules::ResetIfNewDay(info.user, now.AddDays(1)));
  EXPECT_TRUE(SweepRules::IsAdMode(info.user));
}

TEST_F(ModeRulesTest, ABoughtSweepChangesEverythingTogetherInOneSave) {
  UserInfo& info = record();
  info.user.highestStage = 1;
  // With all advertisement sweeps marked as used, the first purchase at 50 diamonds comes next.
  info.user.sweepAdTodayCount = SweepRules::AdCount();
  DateTime now = DateTime::Utc(2026, 12, 27, 3);
  // The used-up count belongs to the day of this date; with an older date it would belong to a day
  // that is over.
  info.user.lastSweepDate = now;
  auto rewards = SweepRules::GetRewards(info.user, 1, 1);
  // The current listener is kept so that it can be put back below. CountingListener lives on this
  // function's stack, and leaving it registered would keep a pointer to a dead object. The checks
  // in between are EXPECTs, which do not return early, so the restoring line is reached even when
  // one fails.
  IRecordChanges* manager = RecordChanges::listener();
  CountingListener listener;
  RecordChanges::SetListener(&listener);

  // Short of diamonds: nothing changes and nothing is saved.
  info.user.diaCount = 49;
  BigInteger gold = info.user.goldCount;
  EXPECT_EQ(SweepRules::Play(info, false, rewards, now), SweepRules::Result::noDiamonds);
  EXPECT_EQ(info.user.diaCount, BigInteger(49));
  EXPECT_EQ(info.user.goldCount, gold);
  EXPECT_EQ(info.user.sweepDiaTodayCount, 0);
  EXPECT_EQ(listener.changed + listener.changedNow, 0);

  // Exactly the price is enough and leaves 0.
  info.user.diaCount = 50;
  EXPECT_EQ(SweepRules::Play(info, false, rewards, now), SweepRules::Result::done);
  // Diamonds, gold and the day's count arrive in a single call of the kind that saves at once, so
  // a saved record cannot hold the payment without the reward.
  EXPECT_EQ(listener.changedNow, 1);
  EXPECT_EQ(listener.changed, 0);
  RecordChanges::SetListener(manager);
  EXPECT_EQ(info.user.diaCount, BigInteger(0));
  EXPECT_EQ(info.user.goldCount, gold + BigInteger(4290));
  EXPECT_EQ(info.user.sweepDiaTodayCount, 1);
}

TEST_F(ModeRulesTest, StageSelectPlacesChaptersAroundTheOpenedMenu) {
  // Chapter 3 of 10 opened: chapters 1..3 at columns 0..2, the menu at 3..5, chapters 4..10 at
  // 6..12; 13 columns in all.
  EXPECT_EQ(StageSelectLayout::ChapterCount(), 10);
  // The first argument is a chapter's index from 0, the second the opened chapter's number from 1,
  // so index 2 is chapter 3 itself.
  EXPECT_FLOAT_EQ(StageSelectLayout::ChapterX(2, 3), 2 * 437);
  EXPECT_FLOAT_EQ(StageSelectLayout::MenuX(3), 3 * 437);
  // Chapter 4 has index 3 and is pushed three more columns to the right by the menu: 3 + 3 = 6.
  EXPECT_FLOAT_EQ(StageSelectLayout::ChapterX(3, 3), 6 * 437);
  EXPECT_FLOAT_EQ(StageSelectLayout::ChapterX(9, 3), 12 * 437);
  EXPECT_FLOAT_EQ(StageSelectLayout::RowWidth(10), 5681);
  EXPECT_EQ(StageSelectLayout::ColumnAt(-900), 1);
}

TEST_F(ModeRulesTest, StageSelectLocksLaterChaptersAndStagesBeyondTheHighest) {
  int highest = 25;  // chapter 2, stage 5
  struct Case {
    int chapter;
    bool locked;
  };
  // Chapter 2 holds the highest stage and stays open although it is not finished; the lock starts
  // with the chapter after it.
  for (Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{10, true}})
    EXPECT_EQ(StageSelectLayout::IsChapterLocked(c.chapter, highest), c.locked) << c.chapter;
  // Returns the stage's overall number, 20 + 5 = 25, or 0 where it may not be entered. The highest
  // stage itself is allowed and the one after it, 26, is not.
  EXPECT_EQ(StageSelectLayout::EnterableStageIdx(2, 5, highest), 25);
  EXPECT_EQ(StageSelectLayout::EnterableStageIdx(2, 6, highest), 0);
  EXPECT_EQ(StageSelectLayout::EnterableStageIdx(1, 20, highest), 20);
  EXPECT_EQ(StageSelectLayout::EnterableStageIdx(11, 1, 200), 0);
}

TEST_F(ModeRulesTest, AChapterOfMoreThanTwentyStagesCountsThemAll) {
  EXPECT_EQ(StageSelectLayout::StageCount(1), 20);
  for (int stage = 21; stage <= 25; ++stage) {
    auto row = std::make_shared<DatabaseStage::StageData>();
    // Numbers 1021 to 1025 do not continue the chapter's own numbering; chapter and stage are what
    // place the rows in chapter 1.
    row->idx = 1000 + stage;
    row->chapter = 1;
    row->stage = stage;
    DatabaseStage::StageData::StageDataList.push_back(row);
  }
  EXPECT_EQ(StageSelectLayout::StageCount(1), 25);
  // 25 rows of 221 and 15 more give 5540.
  EXPECT_FLOAT_EQ(StageSelectLayout::StageListHeight(25), 25 * 221 + 15);
  EXPECT_EQ(StageSelectLayout::StageCount(11), 0);
}

// Builds one entry of an answer's list. The score is text, as in the answer itself, and userID
// comes from the rank, so two entries of equal rank share it and can be told apart by displayName
// alone.
nlohmann::json Entry(const std::string& name, int rank, const std::string& score) {
  return {{"userID", "u" + std::to_string(rank)},
          {"score", score},
          {"displayName", name},
          {"profileImagePath", "char_1_1_s"},
          {"rank", rank}};
}

TEST_F(ModeRulesTest, TheRankingIsOrderedByRankKeepingTheAnswersOrderOnTies) {
  // The answer is an array around one object. Its entries are out of order on purpose, with b1
  // before b2 at rank 2, and the last name carries markup that must come through unchanged.
  nlohmann::json reply = nlohmann::json::array(
      {{{"myRanking", 7},
        {"myScore", "123456789012"},
        {"topRanklist", {Entry("c", 3, "10"), Entry("a", 1, "30"), Entry("b1", 2, "20"),
                         Entry("b2", 2, "20"), Entry("<color=red>x</color>", 4, "5")}}}});
  RaidRankingResult result;
  ASSERT_TRUE(result.Read(reply));
  EXPECT_EQ(result.myRanking, 7);
  EXPECT_EQ(result.myScore, "123456789012");
  EXPECT_TRUE(result.hasScore());
  std::vector<std::string> names;
  for (const RaidRankInfo& info : result.nowInfos) names.push_back(info.displayName);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b1", "b2", "c", "<color=red>x</color>"}));
}

TEST_F(ModeRulesTest, RankingAnswersOfTheWrongShapeAreRefusedAndBadEntriesLeftOut) {
  nlohmann::json good = {{"myRanking", 0}, {"myScore", "-999"}, {"topRanklist", nlohmann::json::array()}};
  struct Case {
    nlohmann::json reply;
    bool ok;
  };
  // Changes one key of a good answer and wraps it in the array, so a refusal can be traced to that
  // key alone.
  auto with = [&](const char* key, nlohmann::json value) {
    nlohmann::json first = good;
    first[key] = std::move(value);
    return nlohmann::json::array({first});
  };
  // The bare object and the empty array fail for their outer shape. A score must be text holding a
  // plain whole number, so the exponent form "12e5" is refused.
  std::vector<Case> cases = {
      {nlohmann::json::array({good}), true},
      {good, false},
      {nlohmann::json::array(), false},
      {with("myRanking", -1), false},
      {with("myRanking", "seven"), false},
      {with("myScore", "12e5"), false},
      {with("myScore", nlohmann::json::object()), false},
      {with("topRanklist", "none"), false},
  };
  for (const Case& c : cases) {
    RaidRankingResult result;
    EXPECT_EQ(result.Read(c.reply), c.ok) << c.reply.dump();
  }
  RaidRankingResult result;
  // A negative score, a rank of 0 and an entry with nothing but a rank are each dropped, while the
  // answer as a whole is still accepted.
  ASSERT_TRUE(result.Read(with("topRanklist", {Entry("ok", 1, "9"), Entry("neg", 2, "-5"),
                                               Entry("zero", 0, "1"), {{"rank", 3}}})));
  ASSERT_EQ(result.nowInfos.size(), 1u);
  EXPECT_EQ(result.nowInfos[0].displayName, "ok");
  // The good answer's score of "-999" is accepted by Read, yet counts as having no score.
  EXPECT_FALSE(result.hasScore());
}

}  // namespace
}  // namespace test
