// The destruction battles' daily allowance, resets, best values, wins and sweeps on the record.

#include <gtest/gtest.h>

#include <climits>

#include "RecordTestSupport.h"
#include "data/DatabaseDestructionBattle/DestructionBattleExpStageData.h"
#include "data/DatabaseDestructionBattle/DestructionBattleGoldStageData.h"
#include "data/DatabaseDestructionBattle/DestructionBattleStoneStageData.h"
#include "player/DestructionProgress.h"
#include "player/DestructionStages.h"
#include "support/RecordedCalls.h"

namespace {

using namespace DatabaseDestructionBattle;
using playertest::RecordTest;
using Dp = DestructionProgress;
using Kind = E_Destruction;

// Checks the rules of DestructionProgress on a real user record, with small stage tables whose
// numbers are easy to work out by hand. The fixture fills the tables and common values first, then
// creates the record, lets its first save pass and empties the recorded calls, so a test sees just
// its own writes and log entries. Times are passed in explicitly, because the daily counters
// follow the Korean day and not the UTC date. The tests go from single rules, such as prices and
// the highest stage, to whole sequences of entries, wins, sweeps and bought resets.
void ClearStages() {
  DestructionBattleGoldStageData::DestructionBattleGoldStageDataMap.clear();
  DestructionBattleGoldStageData::DestructionBattleGoldStageDataList.clear();
  DestructionBattleExpStageData::DestructionBattleExpStageDataMap.clear();
  DestructionBattleExpStageData::DestructionBattleExpStageDataList.clear();
  DestructionBattleStoneStageData::DestructionBattleStoneStageDataMap.clear();
  DestructionBattleStoneStageData::DestructionBattleStoneStageDataList.clear();
}

// Fills a stage table with rows 1 to count whose values grow with the index: stage 4 drops 400 and
// its enemy has 50 * 4 = 200 health. The caller clears the table first, since these rows are added
// to what is there.
template <class Row>
void AddStages(std::map<int, std::shared_ptr<Row>>& map, std::vector<std::shared_ptr<Row>>& list,
               int count) {
  for (int i = 1; i <= count; ++i) {
    Row row;
    row.idx = i;
    row.item_drop_amount = 100 * i;
    row.enemy_hp = std::to_string(50 * i);
    playertest::Put(map, list, row, i);
  }
}

class DestructionProgressTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    // The stage tables are static and outlive a test, so they are emptied before filling as well
    // as in TearDown.
    ClearStages();
    playertest::AddCommon(140, "DestructionBattleEnermyCount", 10);
    playertest::AddCommon(142, "DestructionBattleDailyCount", 3);
    playertest::AddCommon(143, "DestructionBattleResetCount", 3);
    // Prices are 100.9, 200.9 up to 500.9. The fraction is there to show that reading a price cuts
    // it off and does not round it up to 101.
    for (int i = 1; i <= 5; ++i)
      playertest::AddCommon(143 + i, "DestructionBattleResetPrice" + std::to_string(i),
                            100.0f * i + 0.9f);
    AddStages(DestructionBattleGoldStageData::DestructionBattleGoldStageDataMap,
              DestructionBattleGoldStageData::DestructionBattleGoldStageDataList, 10);
    AddStages(DestructionBattleExpStageData::DestructionBattleExpStageDataMap,
              DestructionBattleExpStageData::DestructionBattleExpStageDataList, 10);
    AddStages(DestructionBattleStoneStageData::DestructionBattleStoneStageDataMap,
              DestructionBattleStoneStageData::DestructionBattleStoneStageDataList, 1);
    InitSlot();
    StepSeconds(6);  // past the guard of the first save
    // Takes the write made by the setup itself; otherwise the first TakeWrite of a test would be
    // true without the test having saved anything.
    TakeWrite();
    calls().Clear();
  }
  void TearDown() override {
    ClearStages();
    RecordTest::TearDown();
  }
  UserInfo::User& user() { return *UserInfoManager::user(); }
  // Gives a reference into the record, so tests can set counters through it and see what the rules
  // change.
  DestructionUserInfo& info(Kind kind) { return Dp::Info(user(), kind); }
  RecordedCalls& calls() { return RecordedCalls::Instance(); }
  // 2024-06-02 10:00 UTC is 19:00 in Korea; the Korean day ends at 15:00 UTC.
  DateTime today(int hour = 10) { return DateTime::Utc(2024, 6, 2, hour); }
  // This is midnight at the start of 4 June in Korea, so it lies on a later Korean day than any
  // hour of 2 June UTC.
  DateTime nextKoreanDay() { return DateTime::Utc(2024, 6, 3, 15); }
};

TEST_F(DestructionProgressTest, TablesAndPricesReadTruncated) {
  EXPECT_EQ(Dp::DailyCount(), 3);
  EXPECT_EQ(Dp::ResetCount(), 3);
  // The argument is the number of resets already bought, so 0 reads the first price row.
  EXPECT_EQ(Dp::ResetPrice(0), 100);
  EXPECT_EQ(Dp::ResetPrice(1), 200);
  EXPECT_EQ(Dp::ResetPrice(4), 500);
  // Only five prices exist. Past them the price is INT_MAX, so a missing row can never look like a
  // free reset.
  EXPECT_EQ(Dp::ResetPrice(5), INT_MAX);
  EXPECT_EQ(DestructionStages::RowCount(Kind::gold), 10);
  auto stage = DestructionStages::Find(Kind::gold, 4);
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->dropAmount, 400);
  EXPECT_EQ(stage->enemyHp, BigInteger(200));
  EXPECT_FALSE(DestructionStages::Find(Kind::gold, 11));
  EXPECT_EQ(DestructionStages::GetReward(Kind::gold), E_Currency::Gold);
  EXPECT_EQ(DestructionStages::GetReward(Kind::exp), E_Currency::Exp);
  // A kind outside the enum falls back to the stone reward instead of failing.
  EXPECT_EQ(DestructionStages::GetReward(static_cast<Kind>(7)), E_Currency::EquipmentEnchantStone);
  EXPECT_EQ(DestructionStages::LogBattleType(Kind::stone), 4);
}

// The highest stage on offer is the best stage plus one, kept between 1 and the row count. Best 4
// of 10 offers 5, best 10 or 12 of 10 stays at 10, and an empty table still gives 1 even with a
// best stage of 3.
TEST_F(DestructionProgressTest, MaxStageIsTheStageAfterTheBestWithinTheTable) {
  struct Case {
    int highStage, rows, max;
  };
  for (const Case& c : {Case{0, 10, 1}, Case{0, 1, 1}, Case{4, 10, 5}, Case{10, 10, 10},
                        Case{12, 10, 10}, Case{3, 0, 1}}) {
    DestructionUserInfo i;
    i.highStage = c.highStage;
    EXPECT_EQ(Dp::MaxStage(i, c.rows), c.max) << c.highStage << " of " << c.rows;
  }
}

TEST_F(DestructionProgressTest, ANewKoreanDayClearsTheDaysCounters) {
  DestructionUserInfo& gold = info(Kind::gold);
  gold.todayCount = 3;
  gold.todayInitCount = 2;
  // 01:00 UTC is 10:00 in Korea. At 14:59 UTC it is 23:59 of the same Korean day and the counters
  // stay; one minute later the day has changed, although the UTC date has not.
  gold.lastPlayDate = today(1);
  Dp::RefreshPlayDate(gold, DateTime::Utc(2024, 6, 2, 14, 59));
  EXPECT_EQ(gold.todayCount, 3);
  Dp::RefreshPlayDate(gold, DateTime::Utc(2024, 6, 2, 15));
  EXPECT_EQ(gold.todayCount, 0);
  EXPECT_EQ(gold.todayInitCount, 0);
  EXPECT_TRUE(TakeWrite());
}

TEST_F(DestructionProgressTest, EntryNeedsAScrollAPlayLeftAndAnOfferedStage) {
  user().scrollCount = 0;
  EXPECT_EQ(Dp::Enter(user(), Kind::gold, 1, today()), Dp::kNoScroll);
  user().scrollCount = 2;
  // A best stage of 3 offers stages 1 to 4, so both 5 and 0 are refused, and a refusal must leave
  // lastPlayStage untouched.
  info(Kind::gold).highStage = 3;
  EXPECT_EQ(Dp::Enter(user(), Kind::gold, 5, today()), Dp::kClearFirst);
  EXPECT_EQ(Dp::Enter(user(), Kind::gold, 0, today()), Dp::kClearFirst);
  EXPECT_EQ(info(Kind::gold).lastPlayStage, 0);
  EXPECT_EQ(Dp::Enter(user(), Kind::gold, 4, today()), 0);
  EXPECT_EQ(info(Kind::gold).lastPlayStage, 4);
  EXPECT_EQ(info(Kind::gold).lastPlayDate, today());
  // Entry spends nothing and logs nothing: the Scroll goes with a win.
  EXPECT_EQ(user().scrollCount, BigInteger(2));
  EXPECT_EQ(calls().Count("LogScrollData"), 0);
  // The accepted entry has just stamped today's date, so this count belongs to today and is not
  // cleared before the limit is checked.
  info(Kind::gold).todayCount = 3;
  EXPECT_EQ(Dp::Enter(user(), Kind::gold, 4, today()), Dp::kNoPlaysLeft);
}

// Stage and reward are raised independently. A win on stage 4 for 4000 changes nothing; stage 7
// for 5000 raises the best stage to 7 and moves the lobby on to 8, while an equal reward leaves
// the score alone; stage 4 for 6000 raises only the score.
TEST_F(DestructionProgressTest, AWinRaisesTheBestValuesOnlyUpwards) {
  struct Case {
    int stage;
    long long reward;
    int highStage, lastPlayStage;
    long long highScore;
  };
  // Best stage 6, best reward 5000, the lobby showing stage 4.
  for (const Case& c : {Case{4, 4000, 6, 4, 5000}, Case{7, 5000, 7, 8, 5000},
                        Case{4, 6000, 6, 4, 6000}}) {
    DestructionUserInfo i;
    i.highStage = 6;
    i.highScore = 5000;
    i.lastPlayStage = 4;
    Dp::RaiseBest(i, c.stage, BigInteger(c.reward));
    EXPECT_EQ(i.highStage, c.highStage) << c.stage;
    EXPECT_EQ(i.lastPlayStage, c.lastPlayStage) << c.stage;
    EXPECT_EQ(i.highScore, BigInteger(c.highScore)) << c.stage;
  }
}

TEST_F(DestructionProgressTest, AWinPaysSpendsOneScrollLogsItCountsThePlayAndSavesAtOnce) {
  user().scrollCount = 2;
  const BigInteger gold = user().goldCount;
  // Ten kills at 500 each make the 5000 that is paid. PayWin stamps the play date itself, without
  // an Enter before it.
  Dp::PayWin(user(), Kind::gold, Dp::Reward(10, 500), today());
  EXPECT_EQ(user().goldCount - gold, BigInteger(5000));
  EXPECT_EQ(user().scrollCount, BigInteger(1));
  EXPECT_EQ(info(Kind::gold).todayCount, 1);
  EXPECT_EQ(info(Kind::gold).lastPlayDate, today());
  EXPECT_TRUE(TakeWrite());
  ASSERT_EQ(calls().Count("LogScrollData"), 1);
  EXPECT_EQ(calls().Details("LogScrollData")[0], R"({"type":2,"type_id":1,"count":"1"})");
  // Order matters in this comparison: a win reports 47 before 48, while a sweep reports them the
  // other way round.
  EXPECT_EQ(calls().Details("SetQuestData"), (std::vector<std::string>{"47:1", "48:1"}));
}

TEST_F(DestructionProgressTest, ExperienceRewardsAndSweepsKeepTheFullAmount) {
  user().scrollCount = 5;
  // 10 kills of 2,000,000,000 experience each: far past a 32-bit amount.
  const BigInteger reward = Dp::Reward(10, 2000000000);
  EXPECT_EQ(reward.ToString(), "20000000000");
  Dp::PayWin(user(), Kind::exp, reward, today());
  EXPECT_EQ(user().totalExp.ToString(), "20000000000");
  // The sweep adds this stored best to the 20,000,000,000 already there, giving 3,020,000,000,000.
  // A 32-bit or rounded step on the way would change the digits.
  info(Kind::exp).highScore = BigInteger::Parse("3000000000000");
  auto swept = Dp::Sweep(user(), Kind::exp, today());
  EXPECT_EQ(swept.refusal, 0);
  EXPECT_EQ(swept.item, E_Currency::Exp);
  EXPECT_EQ(user().totalExp.ToString(), "3020000000000");
}

TEST_F(DestructionProgressTest, ASweepPaysTheBestRewardOnceWithItsQuestsAndOneScrollRecord) {
  user().scrollCount = 2;
  // The sweep pays this stored score as it is. It does not work the reward out again from stage 3,
  // whose row would give a different amount.
  info(Kind::gold).highScore = 5000;
  info(Kind::gold).highStage = 3;
  const BigInteger gold = user().goldCount;
  auto result = Dp::Sweep(user(), Kind::gold, today());
  EXPECT_EQ(result.refusal, 0);
  EXPECT_EQ(result.item, E_Currency::Gold);
  EXPECT_EQ(result.amount, BigInteger(5000));
  EXPECT_EQ(user().goldCount - gold, BigInteger(5000));
  EXPECT_EQ(user().scrollCount, BigInteger(1));
  EXPECT_EQ(calls().Details("SetQuestData"), (std::vector<std::string>{"48:1", "47:1"}));
  EXPECT_EQ(calls().Count("LogScrollData"), 1);
  EXPECT_EQ(info(Kind::gold).todayCount, 1);
  // The best values stay as they were.
  EXPECT_EQ(info(Kind::gold).highStage, 3);
  EXPECT_EQ(info(Kind::gold).highScore, BigInteger(5000));
  EXPECT_TRUE(TakeWrite());
}

TEST_F(DestructionProgressTest, ARefusedSweepChangesNothing) {
  struct Case {
    long long highScore;
    int scrolls;
    int todayCount;
    int refusal;
  };
  // Each case breaks one condition and meets the other two, so the refusal code shows which check
  // answered.
  for (const Case& c : {Case{0, 2, 0, Dp::kNeverWon}, Case{5000, 0, 0, Dp::kNoScroll},
                        Case{5000, 2, 3, Dp::kNoPlaysLeft}}) {
    info(Kind::stone).highScore = c.highScore;
    info(Kind::stone).todayCount = c.todayCount;
    // Without today's date the count of 3 would be treated as an old day's and cleared, and the
    // last case would not be refused.
    info(Kind::stone).lastPlayDate = today();
    user().scrollCount = c.scrolls;
    const BigInteger stones = user().equipmentEnchantStoneCount;
    EXPECT_EQ(Dp::Sweep(user(), Kind::stone, today()).refusal, c.refusal);
    EXPECT_EQ(user().equipmentEnchantStoneCount, stones);
    EXPECT_EQ(user().scrollCount, BigInteger(c.scrolls));
    EXPECT_EQ(info(Kind::stone).todayCount, c.todayCount);
  }
  EXPECT_EQ(calls().Count("LogScrollData"), 0);
  EXPECT_EQ(calls().Count("SetQuestData"), 0);
}

// Three plays use up the day: a sweep, a win and another sweep bring the count to 3 and the
// scrolls from 10 to 7. The Enter in between counts for nothing. Hour 14 is 23:00 in Korea, still
// the same day, so both a sweep and an entry are refused there.
TEST_F(DestructionProgressTest, EveryWinAndSweepCountsTowardsTheDailyLimit) {
  user().scrollCount = 10;
  info(Kind::gold).highScore = 100;
  // A last entry days ago: the counted plays stamp today, so the limit holds within the day.
  info(Kind::gold).lastPlayDate = DateTime::Utc(2024, 5, 20);
  EXPECT_EQ(Dp::Sweep(user(), Kind::gold, today()).refusal, 0);
  EXPECT_EQ(Dp::Enter(user(), Kind::gold, 1, today(11)), 0);
  Dp::PayWin(user(), Kind::gold, BigInteger(100), today(12));
  EXPECT_EQ(Dp::Sweep(user(), Kind::gold, today(13)).refusal, 0);
  EXPECT_EQ(info(Kind::gold).todayCount, 3);
  EXPECT_FALSE(Dp::HasPlaysLeft(info(Kind::gold)));
  EXPECT_EQ(Dp::Sweep(user(), Kind::gold, today(14)).refusal, Dp::kNoPlaysLeft);
  EXPECT_EQ(Dp::Enter(user(), Kind::gold, 1, today(14)), Dp::kNoPlaysLeft);
  EXPECT_EQ(user().scrollCount, BigInteger(7));
  // The other kinds keep their own allowance; the next Korean day opens this one again.
  EXPECT_EQ(Dp::Enter(user(), Kind::exp, 1, today(14)), 0);
  EXPECT_EQ(Dp::Sweep(user(), Kind::gold, nextKoreanDay()).refusal, 0);
  // The old count of 3 was cleared before this sweep was counted, so the new day starts at 1 and
  // not at 4.
  EXPECT_EQ(info(Kind::gold).todayCount, 1);
}

TEST_F(DestructionProgressTest, AResetCostsTheNextPriceClearsThePlaysAndCountsForToday) {
  info(Kind::exp).todayCount = 3;
  // One reset is already bought, so the next costs the second price, 200. That is why 150 diamonds
  // are too few, and why 1000 drop to 800 and then, at the third price of 300, to 500.
  info(Kind::exp).todayInitCount = 1;
  info(Kind::exp).lastPlayDate = today();
  user().diaCount = 150;
  EXPECT_EQ(Dp::CheckReset(user(), Kind::exp, today()), Dp::kNoDiamonds);
  EXPECT_EQ(Dp::BuyReset(user(), Kind::exp, today()), Dp::kNoDiamonds);
  EXPECT_EQ(info(Kind::exp).todayCount, 3);
  user().diaCount = 1000;
  // Empties any pending write, so the TakeWrite after the purchase can only report the purchase.
  TakeWrite();
  EXPECT_EQ(Dp::CheckReset(user(), Kind::exp, today()), 0);
  EXPECT_EQ(Dp::BuyReset(user(), Kind::exp, today()), 0);
  EXPECT_EQ(user().diaCount, BigInteger(800));
  EXPECT_EQ(info(Kind::exp).todayCount, 0);
  EXPECT_EQ(info(Kind::exp).todayInitCount, 2);
  EXPECT_TRUE(TakeWrite());
  EXPECT_EQ(Dp::BuyReset(user(), Kind::exp, today()), 0);
  EXPECT_EQ(user().diaCount, BigInteger(500));
  // The fourth price is 400 and 500 diamonds are left, so it is the limit of three that refuses
  // here and not the price.
  EXPECT_EQ(Dp::BuyReset(user(), Kind::exp, today()), Dp::kNoResetsLeft);
  EXPECT_EQ(user().diaCount, BigInteger(500));
}

// Buying has to stamp today's date. If the entry date of 20 May stayed, the next call would see a
// new day, clear todayInitCount and allow more than three resets. The three cost 100 + 200 + 300 =
// 600, which leaves the 400 a fourth would need, so the last refusal is again the limit.
TEST_F(DestructionProgressTest, AResetBoughtAfterAnOldEntryIsNotClearedLaterTheSameDay) {
  info(Kind::gold).todayCount = 0;
  info(Kind::gold).lastPlayDate = DateTime::Utc(2024, 5, 20);
  user().diaCount = 1000;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Dp::BuyReset(user(), Kind::gold, today()), 0);
  EXPECT_EQ(Dp::BuyReset(user(), Kind::gold, today(12)), Dp::kNoResetsLeft);
  EXPECT_EQ(info(Kind::gold).todayInitCount, 3);
}

}  // namespace
