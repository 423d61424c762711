// The attribute-stone battles' entry and win on the record.

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "player/AttributeStoneProgress.h"
#include "support/RecordedCalls.h"

namespace {

using playertest::RecordTest;
using Stones = AttributeStoneProgress;

// Every case here starts from a fresh slot with no write outstanding, so a write it sees comes
// from its own calls.
class AttributeStoneProgressTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    InitSlot();
    // Six seconds carry the clock past the guard that follows the first save. TakeWrite then
    // discards the write made by the setup, because it reports a write once and clears it.
    StepSeconds(6);
    TakeWrite();
  }
  UserInfo::User& user() { return *UserInfoManager::user(); }
};

TEST_F(AttributeStoneProgressTest, EachElementDropsItsOwnStones) {
  EXPECT_EQ(Stones::StoneCurrency(E_Attribute::red), E_Currency::RedEnchantStone);
  EXPECT_EQ(Stones::StoneCurrency(E_Attribute::blue), E_Currency::BlueEnchantStone);
  EXPECT_EQ(Stones::StoneCurrency(E_Attribute::green), E_Currency::GreenEnchantStone);
  // An element of none falls back to the red stone, so a caller gets a real currency for it too.
  EXPECT_EQ(Stones::StoneCurrency(E_Attribute::none), E_Currency::RedEnchantStone);
}

TEST_F(AttributeStoneProgressTest, EntryNeedsAScroll) {
  user().scrollCount = 0;
  EXPECT_EQ(Stones::Enter(user()), Stones::kNoScroll);
  user().scrollCount = 1;
  EXPECT_EQ(Stones::Enter(user()), 0);
  // Entering only checks that a scroll is there. The count stays 1 because the scroll is spent in
  // PayWin, when the battle is won.
  EXPECT_EQ(user().scrollCount, BigInteger(1));
}

TEST_F(AttributeStoneProgressTest, AWinListsDiamondsFirstSpendsAScrollAndKeepsTheBestScore) {
  user().scrollCount = 2;
  user().diaCount = 10;
  user().redEnchantStoneCount = 1;
  EXPECT_EQ(Stones::HighScore(user(), E_Attribute::red), 0);
  // The win adds 2 diamonds to 10 and 40 red stones to 1, and takes one of the two scrolls, which
  // gives the 12, 41 and 1 checked below.
  auto rewards = Stones::PayWin(user(), E_Attribute::red, 5, BigInteger(2), BigInteger(40));
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].idx, 101);
  EXPECT_EQ(rewards[0].count, BigInteger(2));
  EXPECT_EQ(rewards[1].idx, 114);
  EXPECT_EQ(rewards[1].count, BigInteger(40));
  EXPECT_EQ(user().diaCount, BigInteger(12));
  EXPECT_EQ(user().redEnchantStoneCount, BigInteger(41));
  EXPECT_EQ(user().scrollCount, BigInteger(1));
  EXPECT_EQ(Stones::HighScore(user(), E_Attribute::red), 5);
  EXPECT_TRUE(TakeWrite());
  // A lower score keeps the best; the other elements stay unwon.
  EXPECT_TRUE(Stones::PayWin(user(), E_Attribute::red, 3, BigInteger(0), BigInteger(0)).empty());
  // Amounts of zero produced no reward entries above, and the score of 3 did not replace the
  // stored 5.
  EXPECT_EQ(Stones::HighScore(user(), E_Attribute::red), 5);
  EXPECT_EQ(Stones::HighScore(user(), E_Attribute::green), 0);
  Stones::PayWin(user(), E_Attribute::green, 1, BigInteger(0), BigInteger(3));
  EXPECT_EQ(user().greenEnchantStoneCount, BigInteger(3));
  EXPECT_EQ(Stones::HighScore(user(), E_Attribute::green), 1);
}

}  // namespace
