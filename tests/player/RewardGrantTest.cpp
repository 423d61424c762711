// The one grant: every reason logs each currency's gain once with its source, reports each
// record kind once, and reaches the disk in one write when it must.

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "player/MailGrant.h"
#include "player/RecordChanges.h"
#include "support/RecordedCalls.h"
#include "player/RewardGrant.h"
#include "player/UserInfoManager.h"

namespace playertest {
namespace {

// Runs each grant on a fresh slot whose setup writes and recorded calls are already dropped, so
// every log line and write a test sees comes from its own grant. Card 5 is added before InitSlot
// because the stacks with id 1005 need its row.
class RewardGrantTest : public RecordTest {
 protected:
  // TakeWrite drops the file InitSlot wrote, and the six seconds let the guard of the first save
  // pass. Clearing the recorded calls comes last, since any step before it may record some.
  void SetUp() override {
    RecordTest::SetUp();
    AddCard(5);
    InitSlot();
    TakeWrite();
    StepSeconds(6);
    RecordedCalls::Instance().Clear();
  }
  RecordedCalls& calls() { return RecordedCalls::Instance(); }
  int writes() const { return manager->writeCount; }
};

// Two stacks of each logged currency, a gold stack and a card: one record per currency.
TEST_F(RewardGrantTest, EveryReasonLogsEachCurrencyOnceWithItsSource) {
  struct Case {
    const RewardGrant::Reason* reason;
    int dia, pearl, scroll;  // the source logged, 0 for none
  };
  const Case cases[] = {
      {&RewardGrant::kFirstClear, 1, 0, 0},   {&RewardGrant::kBattleDrop, 0, 0, 0},
      {&RewardGrant::kOneMail, 10, 0, 0},     {&RewardGrant::kMail, 10, 5, 4},
      {&RewardGrant::kStorePackage, 7, 3, 1}, {&RewardGrant::kDiamondStore, 0, 0, 6},
      {&RewardGrant::kMileageStore, 0, 0, 0}, {&RewardGrant::kMainQuest, 2, 0, 1},
      {&RewardGrant::kTierReward, 0, 6, 5},   {&RewardGrant::kDailyQuest, 3, 2, 2},
      {&RewardGrant::kNormalQuest, 4, 4, 0},
      {&RewardGrant::kBattlePass, 0, 0, 0},   {&RewardGrant::kDiamondVideo, 5, 0, 0},
      {&RewardGrant::kAttendance, 0, 0, 0},   {&RewardGrant::kIdleReward, 0, 0, 0},
  };
  // The recorded calls pile up from one grant to the next, so each case clears them first. Without
  // that, the count of one line per currency would fail from the second case on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason->name);
    calls().Clear();
    // The stacks of one currency are deliberately not adjacent, so a total is right only if the
    // grant adds them up across the whole list: 101 gives 10 + 20 = 30, 117 gives 5 + 1 = 6, and
    // 121 gives 3 + 2 = 5.
    std::vector<InventoryItemInfo> granted = RewardGrant::Grant(
        {{101, BigInteger(10)}, {117, BigInteger(5)}, {121, BigInteger(3)}, {101, BigInteger(20)},
         {117, BigInteger(1)}, {121, BigInteger(2)}, {102, BigInteger(500)}, {1005, BigInteger(1)}},
        *c.reason);
    // The returned list keeps the eight stacks as they were passed; only the log lines are merged
    // per currency.
    EXPECT_EQ(granted.size(), 8u);
    struct Log {
      const char* name;
      int source;
      const char* total;
    };
    for (const Log& log : {Log{"LogDiaData", c.dia, "30"}, Log{"LogPearlData", c.pearl, "6"},
                           Log{"LogScrollData", c.scroll, "5"}}) {
      std::vector<std::string> details = calls().Details(log.name);
      if (log.source == 0) {
        EXPECT_TRUE(details.empty()) << log.name;
        continue;
      }
      ASSERT_EQ(details.size(), 1u) << log.name;
      // Type 1 marks a gain, type_id carries the source of the reason, and the count is a quoted
      // string.
      EXPECT_EQ(details[0], "{\"type\":1,\"type_id\":" + std::to_string(log.source) +
                                ",\"count\":\"" + log.total + "\"}");
    }
    // This event follows the reason's own flag and not the source, so it is checked for reasons
    // that log no diamond line too.
    EXPECT_EQ(calls().Count("LogDiaGet"), c.reason->diaGetEvent ? 1 : 0);
  }
}

// Five stacks, two of them gold, end in three reports: one currency change naming Dia and Gold
// once each, then inventory, then mail.
TEST_F(RewardGrantTest, AGrantReportsEachKindOnceAndTheCurrenciesItMoved) {
  std::vector<RecordChange> heard;
  int id = RecordChanges::Subscribe(
      {RecordChangeKind::currency, RecordChangeKind::inventory, RecordChangeKind::mail},
      [&](const RecordChange& change) { heard.push_back(change); });
  RewardGrant::Grant({{101, BigInteger(10)}, {102, BigInteger(5)}, {201, BigInteger(1)},
                      {1005, BigInteger(2)}, {102, BigInteger(5)}},
                     RewardGrant::kMail);
  // Unsubscribing comes before the assertions because ASSERT_EQ leaves the test at once, and the
  // callback holds a reference to the local vector.
  RecordChanges::Unsubscribe(id);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].kind, RecordChangeKind::currency);
  EXPECT_EQ(heard[0].currencies, (std::vector<E_Currency>{E_Currency::Dia, E_Currency::Gold}));
  EXPECT_EQ(heard[1].kind, RecordChangeKind::inventory);
  EXPECT_EQ(heard[2].kind, RecordChangeKind::mail);
}

// A receipt's diamonds, its cards and the receipt itself reach the disk in one write.
TEST_F(RewardGrantTest, AMailReceiptIsOneWrite) {
  struct Case {
    std::vector<InventoryItemInfo> items;
    bool all;
  };
  // The gold case matters most: a gold change alone waits for the delayed save by its kind, yet a
  // mail receipt has to be written at once.
  const Case cases[] = {
      {{{101, BigInteger(300)}}, false},
      {{{117, BigInteger(5)}}, false},
      {{{102, BigInteger(500)}}, false},
      {{{101, BigInteger(10)}, {117, BigInteger(5)}, {1005, BigInteger(2)}, {201, BigInteger(1)}},
       true},
  };
  for (const Case& c : cases) {
    const int before = writes();
    if (c.all)
      EXPECT_EQ(MailGrant::GrantAll(c.items).size(), c.items.size());
    else
      EXPECT_TRUE(MailGrant::GrantOne(c.items[0]));
    EXPECT_EQ(writes(), before + 1) << c.items[0].ToString();
    StepSeconds(40);  // a delayed save would have come by now
    EXPECT_EQ(writes(), before + 1) << c.items[0].ToString();
  }
}

TEST_F(RewardGrantTest, NothingIsGrantedWithoutARecord) {
  // With the record gone the grant has to return an empty list and log the reason, before any
  // currency line is recorded.
  manager->_userInfo.reset();
  harness.ClearLog();
  EXPECT_TRUE(RewardGrant::Grant({{101, BigInteger(1)}}, RewardGrant::kMail).empty());
  EXPECT_TRUE(harness.LogContains("no player record"));
  EXPECT_EQ(calls().Count("LogDiaData"), 0);
}

}  // namespace
}  // namespace playertest
