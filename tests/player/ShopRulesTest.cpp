// The store's purchases, the battle-pass claims, attendance, the idle reward and the video
// rewards, on the record without any screen.

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "data/DatabaseStage/StageData.h"
#include "data/DatabaseStore/BattlePassRewardData.h"
#include "data/DatabaseStore/StoreData.h"
#include "player/AdRewards.h"
#include "player/AttendanceRules.h"
#include "player/BattlePassRules.h"
#include "player/E_LimitType.h"
#include "player/IdleReward.h"
#include "support/RecordedCalls.h"
#include "player/StorePurchase.h"

namespace {

using playertest::RecordTest;
using playertest::SetNow;
using BuyResult = StorePurchase::Result;

// The limit types as plain ints, which is what AddStore takes.
constexpr int kDay = static_cast<int>(E_LimitType::countForDay);
constexpr int kWeek = static_cast<int>(E_LimitType::countForWeek);
constexpr int kMonth = static_cast<int>(E_LimitType::countForMonth);

// Sets the price that AddStore has no parameter for. The row must have been added before, because
// operator[] on an unknown idx would insert a null pointer and the assignment would go through it.
void ShopPrice(int idx, int price) {
  DatabaseStore::StoreData::StoreDataMap[idx]->sell_price_count = price;
}

// Fills both rewards of a step added earlier by AddBattlePassReward, with the same need for an
// existing row as ShopPrice.
void ShopRewards(int step, InventoryItemInfo free, InventoryItemInfo premium) {
  auto& row = DatabaseStore::BattlePassRewardData::BattlePassRewardDataMap[step];
  row->free_reward = std::move(free);
  row->premium_reward = std::move(premium);
}

// A small shop, two passes, the attendance and video settings, and a slot with 1000 diamonds and
// 100 mileage. The tests below take their expected sums from these numbers.
class ShopRulesTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    for (int id = 1; id <= 6; ++id) playertest::AddStore(id, 5, "", 2, 1, {{105, 10}});
    // Row 201 may be bought twice a day and holds two kinds of content, so it covers both a limit
    // above one and a purchase with several items.
    playertest::AddStore(201, 5, "", kDay, 2, {{121, 10}, {116, 5}});
    playertest::AddStore(202, 5, "", kWeek, 1, {{903, 3}});
    playertest::AddStore(203, 5, "", kMonth, 1, {{102, 1000}});
    // Type 4 is paid with mileage, unlike the type 5 rows, which cost diamonds.
    playertest::AddStore(101, 4, "", kWeek, 3, {{117, 30}});
    playertest::AddStore(301, 0, "", 1, 1, {{101, 300}});      // paid with money
    playertest::AddStore(302, 5, "", kDay, 1, {{1001, 1}});    // holds a card
    playertest::AddStore(401, 9, "", 2, 1, {{105, 500}});      // a pass's package
    for (int id : {1, 2, 3, 4, 5, 6, 201, 202, 203, 302}) ShopPrice(id, 100);
    ShopPrice(101, 50);
    // The passes reuse the numbers 101 and 201 of store rows; they live in another table, so the
    // two do not clash. Pass 101 counts levels and pass 201 counts stages.
    playertest::AddBattlePass(101, 1, 401);
    playertest::AddBattlePass(201, 2, 401);
    playertest::AddBattlePassReward(10101, 101, 1);
    playertest::AddBattlePassReward(10102, 101, 2);
    playertest::AddBattlePassReward(10103, 101, 3);
    // Goal 10 stays out of reach in all the tests, so this step shows that claiming everything
    // stops at the player's progress.
    playertest::AddBattlePassReward(10104, 101, 10);
    ShopRewards(10101, {101, 25}, {101, 75});
    ShopRewards(10102, {121, 2}, {101, 75});
    ShopRewards(10103, {102, 500}, {117, 9});
    ShopRewards(10104, {101, 25}, {101, 75});
    playertest::AddBattlePassReward(20101, 201, 30);
    ShopRewards(20101, {101, 5}, {101, 5});
    playertest::AddCommon(100, "afkTimeMax", 600);
    // Day d of the cycle pays 10 times d diamonds, from 10 on day 1 to 70 on day 7, so every day
    // has an amount of its own.
    for (int d = 1; d <= 7; ++d) playertest::AddCommon(100 + d, "attendanceReward" + std::to_string(d), 10.0f * d);
    // The fraction is there on purpose: a video has to pay 50 and not 51.
    playertest::AddCommon(110, "AdRewardDiaAmount", 50.7f);
    playertest::AddCommon(111, "AdRewardDiaCount", 5);
    playertest::AddCommon(112, "AdRewardDiaCooltime", 300);
    InitSlot();
    // Set straight on the record without reporting a change, so these amounts ask for no save of
    // their own.
    user().diaCount = BigInteger(1000);
    user().mileageCount = 100;
    TakeWrite();
    RecordedCalls::Instance().Clear();
  }
  UserInfo::User& user() { return *UserInfoManager::user(); }
  UserInfo::Store& store() { return UserInfoManager::store(); }
  RecordedCalls& calls() { return RecordedCalls::Instance(); }
};

// ---- Store -------------------------------------------------------------------------------

TEST_F(ShopRulesTest, ADiamondPurchaseSavesPriceContentsAndCountTogether) {
  EXPECT_EQ(StorePurchase::Buy(201), BuyResult::Bought);
  EXPECT_EQ(user().diaCount, BigInteger(900));
  EXPECT_EQ(user().scrollCount, BigInteger(10));
  EXPECT_EQ(user().greenEnchantStoneCount, BigInteger(5));
  EXPECT_EQ(store().dicPurchaseInfo.Find(201)->totalPurchaseCount, 1);
  // The text is read before TakeWrite, which deletes the file.
  std::string saved = FileText();
  EXPECT_NE(saved.find("\"dicPurchaseInfo\":{\"201\""), std::string::npos) << saved;
  ASSERT_TRUE(TakeWrite());
  // One spend line for the purchase, even with two contents that name a source.
  EXPECT_EQ(calls().Details("LogDiaData"),
            std::vector<std::string>{R"({"type":2,"type_id":15,"count":"100"})"});
  EXPECT_EQ(calls().Details("LogScrollData"),
            std::vector<std::string>{R"({"type":1,"type_id":6,"count":"10"})"});
}

TEST_F(ShopRulesTest, RowsTheStoreDoesNotSellAreRefusedWithNothingCounted) {
  // A row paid with money, one holding a card, a pass's package, and an idx with no row at all.
  for (int idx : {301, 302, 401, 999}) {
    SCOPED_TRACE(idx);
    EXPECT_NE(StorePurchase::Buy(idx), BuyResult::Bought);
  }
  EXPECT_EQ(user().diaCount, BigInteger(1000));
  EXPECT_TRUE(store().dicPurchaseInfo.empty());
  EXPECT_FALSE(TakeWrite());
  EXPECT_EQ(calls().Count("LogDiaData"), 0);
}

TEST_F(ShopRulesTest, NotEnoughCurrencyAndTheLimitRefuse) {
  // One diamond short of the price of 100.
  user().diaCount = BigInteger(99);
  EXPECT_EQ(StorePurchase::Buy(201), BuyResult::NotEnough);
  EXPECT_EQ(StorePurchase::TextOf(BuyResult::NotEnough), 210007);
  user().diaCount = BigInteger(1000);
  EXPECT_EQ(StorePurchase::Buy(202), BuyResult::Bought);
  EXPECT_EQ(StorePurchase::Buy(202), BuyResult::LimitReached);
  EXPECT_EQ(StorePurchase::TextOf(BuyResult::LimitReached), 210008);
  // Only the first purchase of row 202 was paid for: 1000 - 100 = 900.
  EXPECT_EQ(user().diaCount, BigInteger(900));
}

// Korea is nine hours ahead of UTC, so 14:59 UTC is 23:59 there and 15:00 UTC starts the next day.
// Each case fills the limit, tries once more in the same period, then moves into the next one. The
// seven purchases cost 700 diamonds, so the starting 1000 never run out.
TEST_F(ShopRulesTest, LimitsPerKoreanDayWeekAndMonth) {
  struct Case { int idx; DateTime first, stillSame, next; };
  const Case cases[] = {
      // the day turns at 15:00 UTC
      {201, DateTime::Utc(2024, 6, 2, 10), DateTime::Utc(2024, 6, 2, 14, 59), DateTime::Utc(2024, 6, 2, 15)},
      // Sunday 23:00 in Korea, then Monday 00:30
      {202, DateTime::Utc(2024, 6, 2, 14), DateTime::Utc(2024, 6, 2, 14, 30), DateTime::Utc(2024, 6, 2, 15, 30)},
      // 30 June in Korea, then 1 July
      {203, DateTime::Utc(2024, 6, 1, 0), DateTime::Utc(2024, 6, 30, 14), DateTime::Utc(2024, 6, 30, 15)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idx);
    SetNow(c.first);
    int limit = DatabaseStore::StoreData::StoreDataMap[c.idx]->sell_count;
    for (int i = 0; i < limit; ++i) EXPECT_EQ(StorePurchase::Buy(c.idx), BuyResult::Bought);
    SetNow(c.stillSame);
    EXPECT_EQ(StorePurchase::Buy(c.idx), BuyResult::LimitReached);
    EXPECT_EQ(StorePurchase::Remaining(c.idx), 0);
    SetNow(c.next);
    EXPECT_EQ(StorePurchase::Remaining(c.idx), limit);  // the stored count reads 0
    EXPECT_EQ(StorePurchase::Buy(c.idx), BuyResult::Bought);
    // The new period starts the count again: for row 201 it goes from 2 to 1 and not to 3.
    EXPECT_EQ(store().dicPurchaseInfo.Find(c.idx)->totalPurchaseCount, 1);
  }
}

TEST_F(ShopRulesTest, MileageRowsSpendMileageAndBuffRowsGiveTheirBuff) {
  EXPECT_EQ(StorePurchase::Buy(101), BuyResult::Bought);
  EXPECT_EQ(user().mileageCount, 50);
  EXPECT_EQ(user().pearlCount, BigInteger(30));
  // Has to be checked before the next purchase, which does spend diamonds.
  EXPECT_EQ(calls().Count("LogDiaData"), 0);
  EXPECT_EQ(StorePurchase::Buy(2), BuyResult::Bought);
  EXPECT_TRUE(store().GetBuff(E_StoreBuff::buff2));
  EXPECT_FALSE(store().CanPurchase(2));
  EXPECT_FALSE(store().CanPurchase(5));  // all four together is off once one is owned
  EXPECT_TRUE(store().CanPurchase(1));
}

// ---- Battle pass -------------------------------------------------------------------------

TEST_F(ShopRulesTest, AClaimSetsItsFlagGrantsAndSaves) {
  // Level 2 reaches the step with goal 2 but not 10103, whose goal is 3. The second argument of
  // Claim picks the free reward when true and the premium one when false.
  user().nowLevel = 2;
  auto granted = BattlePassRules::Claim(10102, true);
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_EQ(granted[0], InventoryItemInfo(121, 2));
  EXPECT_EQ(user().scrollCount, BigInteger(2));  // the item itself, not diamonds
  EXPECT_TRUE(store().IsReceived(10102, true));
  EXPECT_TRUE(TakeWrite());
  // Claimed, premium without the pass, or not reached: nothing.
  EXPECT_TRUE(BattlePassRules::Claim(10102, true).empty());
  EXPECT_TRUE(BattlePassRules::Claim(10102, false).empty());
  EXPECT_TRUE(BattlePassRules::Claim(10103, true).empty());
  EXPECT_FALSE(TakeWrite());
}

TEST_F(ShopRulesTest, ClaimAllGrantsEachItemAsItself) {
  // Level 3 reaches the steps with goals 1, 2 and 3.
  user().nowLevel = 3;
  store().storeBattlePass.Set(101, true);
  store().SetReceived(10101, true);
  auto granted = BattlePassRules::ClaimAll(101);
  // Three reached steps, the pass owned, one free reward taken before: five rewards.
  std::vector<InventoryItemInfo> expected = {{101, 150}, {121, 2}, {102, 500}, {117, 9}};
  // The 150 diamonds are the two premium rewards of 75 merged into one entry; the free 25 of step
  // 10101 is absent because it was taken before. Entries stand in the order in which their item
  // first appears.
  EXPECT_EQ(granted, expected);
  EXPECT_EQ(user().diaCount, BigInteger(1150));
  EXPECT_EQ(user().goldCount, BigInteger(500));
  EXPECT_EQ(user().pearlCount, BigInteger(9));
  EXPECT_TRUE(store().IsReceived(10103, false));
  EXPECT_FALSE(store().IsReceived(10104, true));
  EXPECT_TRUE(TakeWrite());
  EXPECT_TRUE(BattlePassRules::ClaimAll(101).empty());
}

TEST_F(ShopRulesTest, TheStageFamilyCountsStagesCleared) {
  // The highest stage is the one being played, so 30 means 29 cleared, one short of the goal. At
  // 31 the count reaches 30.
  user().highestStage = 30;
  EXPECT_TRUE(BattlePassRules::Claim(20101, true).empty());
  user().highestStage = 31;
  EXPECT_EQ(BattlePassRules::Claim(20101, true).size(), 1u);
  EXPECT_EQ(BattlePassRules::FamilyProgress(2), 30);
}

TEST_F(ShopRulesTest, AnUnknownRewardItemIsLeftUnclaimed) {
  // Item 950 is not one the grant knows. The claim must leave the flag unset, so the reward is not
  // lost.
  ShopRewards(10101, {950, 1}, {101, 1});
  EXPECT_TRUE(BattlePassRules::Claim(10101, true).empty());
  EXPECT_FALSE(store().IsReceived(10101, true));
}

// ---- Attendance --------------------------------------------------------------------------

TEST_F(ShopRulesTest, AttendanceWalksASevenDayCycleOnTheKoreanDay) {
  DateTime day = DateTime::Utc(2024, 6, 2, 10);
  // Nine rounds go past the end of the cycle: round 8 gives (8 - 1) % 7 + 1 = 1, so the count and
  // the reward start over.
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    SetNow(day);
    BigInteger before = user().diaCount;
    AttendanceRules::Taken taken = AttendanceRules::Take();
    EXPECT_TRUE(taken.paidNow);
    int cycleDay = (n - 1) % 7 + 1;
    EXPECT_EQ(user().attendanceCount, cycleDay);
    EXPECT_EQ(user().diaCount, before + BigInteger(10 * cycleDay));
    EXPECT_EQ(user().lastAttendanceDate, day);
    EXPECT_TRUE(TakeWrite());
    // From 10:00 UTC this is 14:54 UTC, or 23:54 in Korea, six minutes before the next reward is
    // due.
    SetNow(day.AddHours(4.9));  // still the same Korean day
    EXPECT_FALSE(AttendanceRules::Take().paidNow);
    EXPECT_EQ(user().diaCount, before + BigInteger(10 * cycleDay));
    day = day.AddDays(n == 4 ? 3 : 1);  // missed days neither reset nor skip
  }
}

TEST_F(ShopRulesTest, AttendanceCells) {
  using Cell = AttendanceRules::Cell;
  // A take just paid for day 3. Cells are counted from 0, so cells 0 to 2 are done, cell 3 is
  // shown as the reward and the rest are still to come.
  AttendanceRules::Taken today{true, 3};
  std::vector<Cell> shown;
  for (int i = 0; i < 7; ++i) shown.push_back(AttendanceRules::CellAfterTake(i, today));
  EXPECT_EQ(shown, (std::vector<Cell>{Cell::afterreward, Cell::afterreward, Cell::afterreward,
                                      Cell::reward, Cell::notreward, Cell::notreward,
                                      Cell::notreward}));
  // A count of 7 closes the cycle, so only the first cell of the four cases with that state is
  // past: cell 0 is done and cell 1 is not. With a count of 3, cell 3 is still done and cell 4 is
  // not.
  EXPECT_EQ(AttendanceRules::CellWithoutReward(0, 7), Cell::afterreward);
  EXPECT_EQ(AttendanceRules::CellWithoutReward(1, 7), Cell::notreward);
  EXPECT_EQ(AttendanceRules::CellWithoutReward(3, 3), Cell::afterreward);
  EXPECT_EQ(AttendanceRules::CellWithoutReward(4, 3), Cell::notreward);
  // The check mark uses a plain comparison of index and count: 6 is below 7, while 3 is not below
  // 3.
  EXPECT_TRUE(AttendanceRules::IsChecked(6, 7));
  EXPECT_FALSE(AttendanceRules::IsChecked(3, 3));
}

// ---- Idle reward -------------------------------------------------------------------------

TEST_F(ShopRulesTest, IdleMinutesAreCappedAndNeedAMinute) {
  DateTime saved = DateTime::Utc(2024, 6, 2, 10);
  struct Case { double secondsAway; int cap; std::optional<int> minutes; };
  // Under a full minute there is no result at all, while a cap of 0 or a clock set back two hours
  // gives a result of 0 minutes. Part minutes are dropped, so 5430 seconds give 90, and three
  // days, 4320 minutes, stop at the cap of 480.
  const Case cases[] = {{59, 600, std::nullopt}, {60, 600, 1}, {90 * 60 + 30, 600, 90},
                        {3 * 86400, 480, 480}, {3600, 0, 0}, {-7200, 600, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsAway);
    EXPECT_EQ(IdleReward::IdleMinutes(saved, saved.AddSeconds(c.secondsAway), c.cap), c.minutes);
  }
  // The minimum date stands for no earlier save, so there is no time away to pay for.
  EXPECT_EQ(IdleReward::IdleMinutes(DateTime::MinValue(), saved, 600), std::nullopt);
}

TEST_F(ShopRulesTest, TheIdleRewardIsPaidOncePerLaunch) {
  DatabaseStage::StageData stage;
  stage.afk_gold_amount = 7;
  stage.afk_exp_amount = 3;
  // Set after InitSlot, so it replaces whatever date the slot's start left there.
  manager->lastSaveDate = DateTime::Utc(2024, 6, 2, 8, 30);  // 90 minutes before now
  auto payout = IdleReward::Pay(stage);
  ASSERT_TRUE(payout);
  EXPECT_EQ(payout->minutes, 90);
  // 90 minutes at 7 gold and 3 exp each give 630 and 270.
  EXPECT_EQ(payout->gold, BigInteger(630));
  EXPECT_EQ(payout->exp, BigInteger(270));
  EXPECT_EQ(user().goldCount, BigInteger(630));
  EXPECT_TRUE(TakeWrite());
  // The second call returns nothing although the clock and the stage are unchanged, so entering
  // the stage again cannot pay twice.
  EXPECT_FALSE(IdleReward::Pay(stage));
  EXPECT_EQ(user().goldCount, BigInteger(630));
}

// ---- Videos ------------------------------------------------------------------------------

TEST_F(ShopRulesTest, ABuffGrantSavesItsEndTimeAndFreeFlag) {
  // The buff lasts an hour from the clock's 10:00, and true marks the free use. In the saved array
  // buff3 is the third entry.
  AdRewards::GrantBuff(E_Ad::buff3, true);
  std::string saved = FileText();
  EXPECT_NE(saved.find("2024-06-02T11:00:00"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"isBuffUsed\":[false,false,true,false]"), std::string::npos);
  EXPECT_TRUE(TakeWrite());
  EXPECT_EQ(UserInfoManager::advertisement().GetBuff(E_Ad::buff3), DateTime::Utc(2024, 6, 2, 11));
  EXPECT_TRUE(UserInfoManager::advertisement().IsBuffUsed(E_Ad::buff3));
  SetNow(DateTime::Utc(2024, 6, 2, 10, 30));
  EXPECT_DOUBLE_EQ(AdRewards::BuffSecondsLeft(E_Ad::buff3), 1800);
  SetNow(DateTime::Utc(2024, 6, 2, 12));
  EXPECT_EQ(AdRewards::BuffSecondsLeft(E_Ad::buff3), 0);  // a count-down stops at 0
}

TEST_F(ShopRulesTest, DiamondVideosKeepTheCooldownAndTheDailyLimit) {
  DateTime now = DateTime::Utc(2024, 6, 2, 10);
  // Each round grants, is refused during the cool-down, then moves on 301 seconds, one more than
  // the 300 of the setting. The five rounds use up the daily limit.
  for (int n = 1; n <= 5; ++n) {
    SetNow(now);
    ASSERT_TRUE(AdRewards::GrantDia()) << n;
    EXPECT_TRUE(TakeWrite());
    EXPECT_EQ(AdRewards::CheckDia(), AdRewards::DiaState::Cooling);
    EXPECT_FALSE(AdRewards::GrantDia());  // a second grant in the cool-down pays nothing
    SetNow(now.AddSeconds(299));
    EXPECT_DOUBLE_EQ(AdRewards::DiaCooldownLeft(), 1);
    now = now.AddSeconds(301);
  }
  EXPECT_EQ(user().diaCount, BigInteger(1250));  // 5 x 50, the fraction dropped
  // The cool-down of the fifth video is over by now, so the refusal comes from the daily limit
  // alone.
  SetNow(now);
  EXPECT_EQ(AdRewards::CheckDia(), AdRewards::DiaState::AtLimit);
  EXPECT_FALSE(AdRewards::GrantDia());
  EXPECT_EQ(user().diaCount, BigInteger(1250));
  EXPECT_EQ(calls().Count("LogDiaData"), 5);
  SetNow(DateTime::Utc(2024, 6, 2, 15));  // the next Korean day
  EXPECT_EQ(AdRewards::CheckDia(), AdRewards::DiaState::Ready);
  // The count reads 0 on the new day before any video has been watched.
  EXPECT_EQ(UserInfoManager::advertisement().GetTodayDia(), 0);
}

}  // namespace
