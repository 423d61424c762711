/*
 * Checks the shop part of a player's record: which products may be bought, what a purchase grants
 * and logs, and when a battle pass shows its badge. The fixture fills the store and pass tables,
 * starts a record slot and drains what that left behind, so a case sees its own effects. Cases
 * then set the clock, buy through SetPurchase, and read back CanPurchase, the purchase entry, the
 * user's currencies or the recorded calls. Purchase limits follow the Korean calendar, so 15:00
 * UTC is the edge of a day.
 */
#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "player/E_LimitType.h"
#include "support/RecordedCalls.h"

namespace {

using playertest::RecordTest;
using playertest::SetNow;

// The store rows and the purchase entries hold the limit type as a plain int, so the enum values
// are cast once here.
constexpr int kStoreDay = static_cast<int>(E_LimitType::countForDay);
constexpr int kStoreWeek = static_cast<int>(E_LimitType::countForWeek);
constexpr int kStoreMonth = static_cast<int>(E_LimitType::countForMonth);
constexpr int kAllTime = static_cast<int>(E_LimitType::countForAllTime);
constexpr int kSubscription = static_cast<int>(E_LimitType::subscription);

// Products 1 to 6 are the buffs, 7 to 12 cover the limit types, a subscription and a pass. Product
// 9 unlocks battle pass 101, whose rewards wait at goals 1 and 50.
class StoreTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    for (int id = 1; id <= 6; ++id) playertest::AddStore(id, 1, "buff" + std::to_string(id), 0, 0);
    playertest::AddStore(7, 2, "gem_daily", kStoreDay, 2, {{101, 100}, {117, 5}, {121, 2}});
    playertest::AddStore(8, 2, "sub", kSubscription, 1, {{102, 1000}});
    playertest::AddStore(9, 9, "pass_level", 0, 0);
    playertest::AddStore(10, 2, "weekly", kStoreWeek, 1);
    playertest::AddStore(11, 2, "monthly", kStoreMonth, 1);
    playertest::AddStore(12, 2, "twice", kAllTime, 2);
    playertest::AddBattlePass(101, 1, 9);
    // Pass 201 hangs on product 99, which has no store row here, so it stays unbought and can show
    // its free reward alone.
    playertest::AddBattlePass(201, 2, 99);
    playertest::AddBattlePassReward(1001, 101, 1);
    playertest::AddBattlePassReward(1002, 101, 50);
    playertest::AddBattlePassReward(2001, 201, 3);
    // Starting the slot can leave a write and recorded calls behind. Both are drained after it, or
    // TakeWrite and the call counts in the cases would include them.
    InitSlot();
    TakeWrite();
    RecordedCalls::Instance().Clear();
  }
  UserInfo::Store& store() { return UserInfoManager::store(); }
  RecordedCalls& calls() { return RecordedCalls::Instance(); }
};

// Korea is UTC+9: 10:00 and 14:59 UTC are 19:00 and 23:59 on June 2nd, and 15:00 UTC is already
// June 3rd. The limit of 2 holds within that day.
TEST_F(StoreTest, DailyLimitResetsOnTheNextKoreanDay) {
  SetNow(DateTime::Utc(2024, 6, 2, 10));
  ASSERT_TRUE(store().SetPurchase(7));
  SetNow(DateTime::Utc(2024, 6, 2, 14, 59));
  EXPECT_TRUE(store().CanPurchase(7));
  ASSERT_TRUE(store().SetPurchase(7));
  EXPECT_FALSE(store().CanPurchase(7));
  // The entry keeps the row's limit and limit type next to the count.
  EXPECT_EQ(store().dicPurchaseInfo.Find(7)->totalPurchaseCount, 2);
  EXPECT_EQ(store().dicPurchaseInfo.Find(7)->maxLimit, 2);
  EXPECT_EQ(store().dicPurchaseInfo.Find(7)->limitType, kStoreDay);
  SetNow(DateTime::Utc(2024, 6, 2, 15, 0));  // midnight in Korea
  EXPECT_TRUE(store().CanPurchase(7));
  store().SetPurchase(7);
  // The first purchase of a new day restarts the count at 1 instead of raising it to 3.
  EXPECT_EQ(store().dicPurchaseInfo.Find(7)->totalPurchaseCount, 1);
  EXPECT_EQ(store().dicPurchaseInfo.Find(7)->lastDate, DateTime::Utc(2024, 6, 2, 15, 0));
}

// A week starts on Monday 00:00 and a month on its first day, both in Korean time. The new week
// reopens product 10 while the monthly product 11 stays closed until July.
TEST_F(StoreTest, WeeklyMonthlyAndAllTimeLimits) {
  SetNow(DateTime::Utc(2024, 6, 2, 10));  // Sunday in Korea
  store().SetPurchase(10);
  store().SetPurchase(11);
  EXPECT_FALSE(store().CanPurchase(10));
  EXPECT_FALSE(store().CanPurchase(11));
  SetNow(DateTime::Utc(2024, 6, 2, 15));  // Monday 00:00 in Korea
  EXPECT_TRUE(store().CanPurchase(10));
  EXPECT_FALSE(store().CanPurchase(11));
  SetNow(DateTime::Utc(2024, 6, 30, 15));  // July 1st in Korea
  EXPECT_TRUE(store().CanPurchase(11));
  store().SetPurchase(12);
  EXPECT_TRUE(store().CanPurchase(12));
  store().SetPurchase(12);
  // Years later the two purchases of product 12 still count, since an all-time limit has no period
  // to reset.
  SetNow(DateTime::Utc(2030, 1, 1));
  EXPECT_FALSE(store().CanPurchase(12));
}

// The row has a limit count of 1, but a subscription leaves no purchase entry, so nothing closes
// it after the first purchase. Its 1000 gold is still granted.
TEST_F(StoreTest, SubscriptionStaysPurchasable) {
  store().SetPurchase(8);
  EXPECT_TRUE(store().CanPurchase(8));
  EXPECT_FALSE(store().dicPurchaseInfo.Contains(8));
  EXPECT_EQ(UserInfoManager::user()->goldCount, BigInteger(1000));
}

// Buffs are limited by being held, as their rows carry no limit. Holding buff 2 closes product 2
// and the bundle 5, while the single buff 1 stays open.
TEST_F(StoreTest, BuffProductsAndTheirBundle) {
  ASSERT_TRUE(store().SetPurchase(2));
  EXPECT_FALSE(store().CanPurchase(2));
  EXPECT_FALSE(store().CanPurchase(5));
  EXPECT_TRUE(store().CanPurchase(1));
  EXPECT_TRUE(store().GetBuff(E_StoreBuff::buff2));
  // Every single buff counts all four buff quests.
  EXPECT_EQ(calls().Details("SetQuestData"),
            (std::vector<std::string>{"54:1", "55:1", "56:1", "57:1"}));
  // The purchase goes through although CanPurchase(5) was false above, so SetPurchase does not
  // repeat that check. It fills the buffs of products 1, 3 and 4.
  store().SetPurchase(5);
  for (int id = 1; id <= 4; ++id) EXPECT_FALSE(store().CanPurchase(id));
  // Product 6 is not part of the bundle and closes by its own purchase.
  EXPECT_TRUE(store().CanPurchase(6));
  store().SetPurchase(6);
  EXPECT_FALSE(store().CanPurchase(6));
  // Product 2 made four of these calls; products 5 and 6 add four more between them.
  EXPECT_EQ(calls().Count("SetQuestData"), 8);
}

TEST_F(StoreTest, PurchaseGrantsLogsAndSavesAtOnce) {
  StepSeconds(6);
  ASSERT_TRUE(store().SetPurchase("gem_daily"));
  // No time passes between the purchase and this check, so the write cannot come from a later
  // periodic save.
  EXPECT_TRUE(TakeWrite());
  EXPECT_TRUE(store().isIapPlayer);
  EXPECT_EQ(UserInfoManager::user()->diaCount, BigInteger(100));
  EXPECT_EQ(UserInfoManager::user()->pearlCount, BigInteger(5));
  EXPECT_EQ(UserInfoManager::user()->scrollCount, BigInteger(2));
  // Each currency is logged once through its own call, with the count as a string inside the JSON.
  EXPECT_EQ(calls().Details("LogDiaData"),
            std::vector<std::string>{R"({"type":1,"type_id":7,"count":"100"})"});
  EXPECT_EQ(calls().Details("LogPearlData"),
            std::vector<std::string>{R"({"type":1,"type_id":3,"count":"5"})"});
  EXPECT_EQ(calls().Details("LogScrollData"),
            std::vector<std::string>{R"({"type":1,"type_id":1,"count":"2"})"});
}

// A product without a row is refused by its name and by its number, before the paying-player flag
// is set or a write is made.
TEST_F(StoreTest, UnknownProductsGrantNothing) {
  EXPECT_FALSE(store().SetPurchase("no.such.product"));
  EXPECT_FALSE(store().SetPurchase(77));
  EXPECT_FALSE(store().CanPurchase(77));
  EXPECT_FALSE(store().isIapPlayer);
  EXPECT_FALSE(TakeWrite());
}

// The badge needs a reward whose goal is reached and which is not yet received on an open track.
// The free track is open from the start, the premium one after the purchase.
TEST_F(StoreTest, BattlePassPurchaseAndItsBadge) {
  EXPECT_TRUE(store().HasAlarmForBattlePass(1));  // level 1 reached goal 1, free reward waiting
  store().SetReceived(1001, true);
  EXPECT_FALSE(store().HasAlarmForBattlePass(1));
  ASSERT_TRUE(store().SetPurchase(9));
  EXPECT_TRUE(store().IsPurchasedBattlePass(101));
  EXPECT_TRUE(store().isIapPlayer);
  EXPECT_TRUE(store().HasAlarmForBattlePass(1));  // the premium reward now waits
  // false marks the premium track. Reward 1002 needs 50, so nothing else is waiting on this pass.
  store().SetReceived(1001, false);
  EXPECT_FALSE(store().HasAlarmForBattlePass(1));
  // The stage pass counts cleared stages (highestStage - 1).
  UserInfoManager::user()->highestStage = 4;
  EXPECT_FALSE(store().HasAlarmForBattlePass(1));
  // Highest stage 4 means 3 cleared stages, which just reaches the goal of 3 on reward 2001.
  EXPECT_TRUE(store().HasAlarmForBattlePass(2));
  // Kind 0 asks about the passes of either kind, while kind 3 has no pass at all.
  EXPECT_TRUE(store().HasAlarmForBattlePass(0));
  EXPECT_FALSE(store().HasAlarmForBattlePass(3));
}

// Marking one track creates the entry with the other track still unreceived. Reward 10 needs no
// table row for this, and a reward without an entry, such as 11, reads as not received.
TEST_F(StoreTest, ReceivedFlagsCreateTheirEntry) {
  store().SetReceived(10, false);
  const UserInfo::Store::ReceivedInfo* info = store().dicReceivedInfo.Find(10);
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->isFreeReceived);
  EXPECT_TRUE(info->isPassReceived);
  EXPECT_TRUE(store().IsReceived(10, false));
  EXPECT_FALSE(store().IsReceived(10, true));
  EXPECT_FALSE(store().IsReceived(11, false));
}

TEST_F(StoreTest, GachaExperienceAddsUp) {
  store().cardGacha.AddExp(10);
  store().cardGacha.AddExp(5);
  EXPECT_EQ(store().cardGacha.totalExp, 15);
  EXPECT_EQ(store().cardGacha.level, 1);
  // 2147483640 + 10 would pass the largest int, 2147483647. The whole addition is dropped, and the
  // total is not raised to the limit.
  store().cardGacha.totalExp = 2147483640;
  store().cardGacha.AddExp(10);
  EXPECT_EQ(store().cardGacha.totalExp, 2147483640);
}

}  // namespace
