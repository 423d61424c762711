/*
 * Checks how MailGrant turns mailed items into changes of the player's record: which ids it
 * accepts, what it credits, when the record is written and which gains are logged. The fixture
 * uses up the set-up's write and clears the recorded calls, so that what a test then sees comes
 * from its own grants. Single grants and the receive-all path are tested separately, since the
 * latter must go on past an item it cannot grant.
 */
#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "player/MailGrant.h"
#include "support/RecordedCalls.h"
#include "player/UserInfoManager.h"

namespace playertest {
namespace {

class MailGrantTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    // Provides the row for card 5, which makes item 1005 known. Item 1006 is within the card range
    // but has no row, so it is refused.
    AddCard(5);
    InitSlot();
    TakeWrite();
    StepSeconds(6);
    RecordedCalls::Instance().Clear();
  }
  UserInfo::User& user() { return *UserInfoManager::user(); }
  RecordedCalls& calls() { return RecordedCalls::Instance(); }
};

TEST_F(MailGrantTest, KnownItemsByKindAndCardsByTheirRow) {
  struct Case {
    int item;
    bool known;
  };
  const Case cases[] = {{101, true},  {102, true},  {117, true}, {201, true},  {301, true},
                        {903, true},  {1005, true}, {1006, false}, {950, false}, {0, false},
                        {-4, false}, {5000, false}};
  for (const Case& c : cases) EXPECT_EQ(MailGrant::IsKnownItem(c.item), c.known) << c.item;
}

TEST_F(MailGrantTest, OneMailGrantsSavesAtOnceAndLogsOnlyDiamonds) {
  BigInteger gold = user().goldCount;
  ASSERT_TRUE(MailGrant::GrantOne({102, BigInteger(500)}));
  // Gold alone asks only for the delayed save; a mail grant must not wait for it.
  EXPECT_TRUE(TakeWrite());
  EXPECT_EQ(user().goldCount, gold + BigInteger(500));
  EXPECT_EQ(calls().Count("LogDiaData"), 0);
  ASSERT_TRUE(MailGrant::GrantOne({101, BigInteger(300)}));
  EXPECT_TRUE(TakeWrite());
  EXPECT_EQ(calls().Count("LogDiaData"), 1);
  EXPECT_EQ(calls().Count("LogPearlData"), 0);
}

TEST_F(MailGrantTest, CountsBeyondThirtyTwoBitsArriveWhole) {
  // 3,000,000,000 is above the largest 32-bit int, 2,147,483,647, so any narrowing on the way
  // would change the sum.
  BigInteger big = BigInteger::Parse("3000000000");
  BigInteger gold = user().goldCount;
  ASSERT_TRUE(MailGrant::GrantOne({102, big}));
  EXPECT_EQ(user().goldCount, gold + big);
}

TEST_F(MailGrantTest, UnknownItemsAndEmptyCountsAreSkippedAndLogged) {
  harness.ClearLog();
  EXPECT_FALSE(MailGrant::GrantOne({950, BigInteger(1)}));
  // Zero and negative counts are refused even for a known item, so a mail cannot take diamonds
  // away.
  EXPECT_FALSE(MailGrant::GrantOne({101, BigInteger(0)}));
  EXPECT_FALSE(MailGrant::GrantOne({101, BigInteger(-5)}));
  EXPECT_FALSE(TakeWrite());
  EXPECT_TRUE(harness.LogContains("950 is unknown"));
  EXPECT_EQ(calls().Count("LogDiaData"), 0);
}

TEST_F(MailGrantTest, ReceiveAllGrantsEachAsItselfLogsThreeKindsAndSavesOnce) {
  // Balances are taken beforehand so that the checks measure what was added, whatever the record
  // started with.
  BigInteger dia = user().diaCount, pearl = user().pearlCount, scroll = user().scrollCount;
  std::vector<InventoryItemInfo> granted = MailGrant::GrantAll(
      {{101, BigInteger(10)}, {117, BigInteger(5)}, {121, BigInteger(3)}, {201, BigInteger(1)},
       {999999, BigInteger(7)}, {1005, BigInteger(2)}});
  // Six items go in and five come back: 999999 is dropped without stopping the card that follows
  // it.
  ASSERT_EQ(granted.size(), 5u);
  EXPECT_EQ(user().diaCount, dia + BigInteger(10));
  EXPECT_EQ(user().pearlCount, pearl + BigInteger(5));
  EXPECT_EQ(user().scrollCount, scroll + BigInteger(3));
  EXPECT_NE(UserInfoManager::inventory().GetCard(5), nullptr);
  EXPECT_TRUE(TakeWrite());
  EXPECT_EQ(calls().Details("LogDiaData").size(), 1u);
  EXPECT_EQ(calls().Details("LogPearlData").size(), 1u);
  EXPECT_EQ(calls().Details("LogScrollData").size(), 1u);
  EXPECT_NE(calls().Details("LogPearlData")[0].find("\"type_id\":5"), std::string::npos)
      << calls().Details("LogPearlData")[0];
  EXPECT_NE(calls().Details("LogScrollData")[0].find("\"type_id\":4"), std::string::npos);
}

TEST_F(MailGrantTest, NothingReceivedWritesNothing) {
  EXPECT_TRUE(MailGrant::GrantAll({}).empty());
  EXPECT_FALSE(TakeWrite());
}

}  // namespace
}  // namespace playertest
