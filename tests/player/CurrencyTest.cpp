/*
 * Checks how balances in the player record change, when such a change is written, and how stored
 * experience turns into levels and rewards. Currency is added through the record, which reports
 * the change; diamonds and pearls cause a write at once and the rest wait for a delay. Levelling
 * is a separate step that spends experience against the level rows and pays all rewards together.
 * The cases move the clock and take the pending write between steps, because a save shortly after
 * another is held back by a guard. Calls to the outside are recorded as text and compared exactly.
 */
#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "support/RecordedCalls.h"
#include "player/PlayerLevelUp.h"
#include "player/RecordChanges.h"

namespace {

using playertest::RecordTest;

class CurrencyTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    InitSlot();
    TakeWrite();
    StepSeconds(6);  // past the guard of the first save
    // The setup may have left calls behind. Clearing them lets the cases compare complete lists of
    // log and popup calls.
    RecordedCalls::Instance().Clear();
  }
  UserInfo::User& user() { return *UserInfoManager::user(); }
  RecordedCalls& calls() { return RecordedCalls::Instance(); }
};

TEST_F(CurrencyTest, DiamondsAndPearlsSaveAtOnceTheOthersAfterTheDelay) {
  struct Case {
    E_Currency currency;
    bool atOnce;
  };
  for (const Case& c : std::initializer_list<Case>{{E_Currency::Dia, true},
                                                   {E_Currency::Pearl, true},
                                                   {E_Currency::Gold, false},
                                                   {E_Currency::RedEnchantStone, false},
                                                   {E_Currency::Scroll, false},
                                                   {E_Currency::Dice, false},
                                                   {E_Currency::Mileage, false},
                                                   {E_Currency::Stat, false},
                                                   {static_cast<E_Currency>(110), false}}) {
    SCOPED_TRACE(static_cast<int>(c.currency));
    // Subtracting from an empty balance is allowed and leaves it at -5. The checks on spending are
    // made by the purchasable methods, not here.
    user().AddCurrency(c.currency, -5);
    EXPECT_EQ(TakeWrite(), c.atOnce);
    // Thirty-one seconds outlast the save delay. A currency saved at once has nothing left to
    // write by then, while the others are written only now.
    StepSeconds(31);
    EXPECT_EQ(TakeWrite(), !c.atOnce);
    // This passes the guard after the save just made, so the next currency in the list is judged
    // without being held back by it.
    StepSeconds(6);
  }
  EXPECT_EQ(user().diaCount, BigInteger(-5));
  EXPECT_EQ(user().mileageCount, -5);
  EXPECT_EQ(user().statPointCount, -5);
}

TEST_F(CurrencyTest, ExperienceIsAddedWithoutALevel) {
  // Level 2 needs 5 experience and 10 are added, yet the level stays 1. Adding experience only
  // stores it, and PlayerLevelUp::Apply turns it into levels.
  playertest::AddLevel(2, "5");
  // The experience bar listens for currency changes that touch experience.
  std::vector<RecordChange> heard;
  int id = RecordChanges::Subscribe({RecordChangeKind::currency},
                                    [&](const RecordChange& change) { heard.push_back(change); });
  user().AddCurrency(E_Currency::Exp, 10);
  // The subscription ends before the assertions, since its callback holds a reference to the local
  // list.
  RecordChanges::Unsubscribe(id);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(heard[0].Touches(E_Currency::Exp));
  EXPECT_EQ(user().nowExp, BigInteger(10));
  EXPECT_EQ(user().totalExp, BigInteger(10));
  EXPECT_EQ(user().nowLevel, 1);
}

TEST_F(CurrencyTest, BigAmountsStayBigOnEveryPath) {
  // The value is 10 to the power 15, well past an int, and its square of 10 to the power 30 is
  // past 64 bits as well. A path that narrowed the amount on the way would show a different
  // balance.
  BigInteger trillion = BigInteger::Pow(BigInteger(10), 15);
  user().AddCurrency(E_Currency::Scroll, trillion);
  user().AddCurrency(E_Currency::Dice, trillion);
  user().AddCurrency(E_Currency::Exp, trillion);
  user().AddCurrency(E_Currency::Gold, trillion * trillion);
  EXPECT_EQ(user().scrollCount, trillion);
  EXPECT_EQ(user().diceCount, trillion);
  EXPECT_EQ(user().nowExp, trillion);
  EXPECT_EQ(user().totalExp, trillion);
  EXPECT_EQ(user().goldCount, trillion * trillion);
  EXPECT_TRUE(user().IsPurchasableInBi(E_Currency::Scroll, trillion));
  EXPECT_TRUE(user().IsPurchasable(E_Currency::Scroll, 2000000000));
}

TEST_F(CurrencyTest, IntBalancesRefuseWhatWouldOverflow) {
  user().mileageCount = 2000000000;
  // An amount that does not fit an int is refused whole. The balance is neither clamped to the
  // maximum nor wrapped around.
  user().AddCurrency(E_Currency::Mileage, BigInteger(int64_t{3000000000}));
  EXPECT_EQ(user().mileageCount, 2000000000);
  // 2000000000 + 147483647 is exactly 2147483647, the largest int, and is accepted. One more is
  // refused below.
  user().AddCurrency(E_Currency::Mileage, 147483647);
  EXPECT_EQ(user().mileageCount, 2147483647);
  user().AddCurrency(E_Currency::Mileage, 1);
  EXPECT_EQ(user().mileageCount, 2147483647);
  EXPECT_TRUE(harness.LogContains("would leave the int range"));
  user().AddCurrency(E_Currency::Stat, BigInteger(5));
  EXPECT_EQ(user().statPointCount, 5);
}

TEST_F(CurrencyTest, PurchasableChecksByCurrencyKind) {
  user().mileageCount = 3;
  user().goldCount = BigInteger(100);
  user().nowExp = BigInteger(50);
  harness.ClearLog();
  // Mileage is kept as an int, so the BigInteger form of the question is refused with a logged
  // message even though 3 would cover 1. The int form has to be used for it.
  EXPECT_FALSE(user().IsPurchasableInBi(E_Currency::Mileage, BigInteger(1)));
  EXPECT_TRUE(harness.LogContains("형식이 잘못되었습니다"));
  EXPECT_TRUE(user().IsPurchasable(E_Currency::Mileage, 3));
  EXPECT_FALSE(user().IsPurchasable(E_Currency::Mileage, 4));
  EXPECT_TRUE(user().IsPurchasable(E_Currency::Gold, 100));
  EXPECT_FALSE(user().IsPurchasableInBi(E_Currency::Gold, BigInteger(101)));
  EXPECT_TRUE(user().IsPurchasable(E_Currency::Exp, 50));
  // An unknown currency cannot be bought with, not even at a price of 0.
  EXPECT_FALSE(user().IsPurchasable(static_cast<E_Currency>(110), 0));
}

TEST_F(CurrencyTest, BalanceTextsGroupThousands) {
  user().goldCount = BigInteger(1234567);
  user().diaCount = BigInteger(-1000);
  user().mileageCount = 999;
  user().nowExp = BigInteger::Parse("12345678901234567890");
  EXPECT_EQ(user().GetString(E_Currency::Gold), "1,234,567");
  EXPECT_EQ(user().GetString(E_Currency::Dia), "-1,000");
  EXPECT_EQ(user().GetString(E_Currency::Mileage), "999");
  EXPECT_EQ(user().GetString(E_Currency::Exp), "12,345,678,901,234,567,890");
  // The divided form groups by four digits: 1234567 is 123 x 10000 + 4567, written as 123, the
  // unit letter A and 4567.
  EXPECT_EQ(user().GetDividedString(E_Currency::Gold), "123A4567");
  EXPECT_EQ(user().GetDividedString(E_Currency::Mileage), "999");
  harness.ClearLog();
  // An unknown currency reads as 0 in both forms and leaves a message in the log, which was
  // cleared just before so that the match belongs to these calls.
  EXPECT_EQ(user().GetDividedString(static_cast<E_Currency>(110)), "0");
  EXPECT_EQ(user().GetString(static_cast<E_Currency>(110)), "0");
  EXPECT_TRUE(harness.LogContains("그런 재화없으."));
}

TEST_F(CurrencyTest, LevelUpGainsEveryCoveredLevelAndPaysOnce) {
  playertest::AddLevel(2, "100", {{101, 10}});
  playertest::AddLevel(3, "200", {{101, 10}});
  playertest::AddLevel(4, "300", {{102, 500}});
  playertest::AddLevel(5, "1000");
  playertest::AddLevel(6, "99999");
  // The rows for levels 2 to 5 take 100 + 200 + 300 + 1000 = 1600, which leaves 50. Level 6 needs
  // 99999, so the climb stops at 5.
  user().nowExp = BigInteger(1650);
  ASSERT_TRUE(PlayerLevelUp::Apply(*manager->userInfo()));
  EXPECT_EQ(user().nowLevel, 5);
  EXPECT_EQ(user().nowExp, BigInteger(50));
  EXPECT_EQ(user().statPointCount, 12);
  EXPECT_EQ(user().diaCount, BigInteger(20));
  EXPECT_EQ(user().goldCount, BigInteger(500));
  // The diamonds of two levels are summed into one log line of 20, not logged as 10 and 10.
  EXPECT_EQ(calls().Details("LogDiaData"),
            std::vector<std::string>{R"({"type":1,"type_id":8,"count":"20"})"});
  // One popup covers the whole climb from 1 to 5. It lists the 12 stat points under 902, then the
  // summed diamonds and gold.
  EXPECT_EQ(calls().Details("ShowLevelUp"), std::vector<std::string>{"1->5 902:12 101:20 102:500"});
  // Level 5 opens a third card slot.
  EXPECT_EQ(calls().Details("OpenSkillSlot"), std::vector<std::string>{"2"});
  EXPECT_EQ(user().openSlotCount, 3);
  EXPECT_TRUE(TakeWrite());  // the diamonds saved at once
}

TEST_F(CurrencyTest, ALevelUpPayingDiamondsAndPearlsIsOneGrantAndOneWrite) {
  playertest::AddLevel(2, "100", {{101, 50}, {117, 20}});
  playertest::AddLevel(3, "100", {{117, 5}});
  user().nowExp = BigInteger(200);
  const int before = manager->writeCount;
  ASSERT_TRUE(PlayerLevelUp::Apply(*manager->userInfo()));
  // Diamonds and pearls each save at once when added alone. Granted together they must cause a
  // single write, so that no half-paid level-up is stored.
  EXPECT_EQ(manager->writeCount, before + 1);
  EXPECT_EQ(user().pearlCount, BigInteger(25));
  EXPECT_EQ(calls().Details("LogDiaData"),
            std::vector<std::string>{R"({"type":1,"type_id":8,"count":"50"})"});
  EXPECT_EQ(calls().Details("LogPearlData"),
            std::vector<std::string>{R"({"type":1,"type_id":1,"count":"25"})"});
}

TEST_F(CurrencyTest, ARecordGrownOfflineLevelsUpWithItsOwnBalances) {
  playertest::AddLevel(2, "100", {{101, 10}});
  // This record is separate from the loaded one. Rewards have to go to the record passed in, so
  // the loaded player's diamonds and level must not move.
  UserInfo offline;
  offline.user.nowExp = BigInteger(100);
  const BigInteger loadedDiamonds = user().diaCount;
  ASSERT_TRUE(PlayerLevelUp::Apply(offline));
  EXPECT_EQ(offline.user.nowLevel, 2);
  EXPECT_EQ(offline.user.diaCount, BigInteger(10));
  EXPECT_GT(offline.user.statPointCount, 0);
  EXPECT_EQ(user().diaCount, loadedDiamonds);
  EXPECT_EQ(user().nowLevel, 1);
}

TEST_F(CurrencyTest, LevelUpWithTooLittleExperienceChangesNothing) {
  playertest::AddLevel(2, "100", {{101, 10}});
  // One point short of the 100 needed. The refusal leaves the experience in place, shows no popup
  // and causes no write.
  user().nowExp = BigInteger(99);
  EXPECT_FALSE(PlayerLevelUp::Apply(*manager->userInfo()));
  EXPECT_EQ(user().nowLevel, 1);
  EXPECT_EQ(user().nowExp, BigInteger(99));
  EXPECT_EQ(calls().Count("ShowLevelUp"), 0);
  EXPECT_FALSE(TakeWrite());
}

TEST_F(CurrencyTest, LevelUpStopsAtTheLastLevelRow) {
  playertest::AddLevel(2, "10");
  user().nowExp = BigInteger(1000);
  ASSERT_TRUE(PlayerLevelUp::Apply(*manager->userInfo()));
  EXPECT_EQ(user().nowLevel, 2);
  // There is no row for level 3, so the climb ends at 2. The 990 left after paying 10 are kept.
  EXPECT_EQ(user().nowExp, BigInteger(990));
}

TEST_F(CurrencyTest, ExperienceNeedsBeyondSixtyFourBits) {
  // The need is 10 to the power 23, beyond 64 bits. The experience is one more, so exactly 1
  // remains if both are compared and subtracted in full.
  playertest::AddLevel(2, "100000000000000000000000");
  user().nowExp = BigInteger::Parse("100000000000000000000001");
  ASSERT_TRUE(PlayerLevelUp::Apply(*manager->userInfo()));
  EXPECT_EQ(user().nowExp, BigInteger(1));
}

TEST_F(CurrencyTest, SlotOpenLevelsAndTiers) {
  EXPECT_EQ(UserInfo::User::GetSlotOpenLevel(0), 1);    // row 10
  EXPECT_EQ(UserInfo::User::GetSlotOpenLevel(3), 5);    // row 12
  EXPECT_EQ(UserInfo::User::GetSlotOpenLevel(12), 30);  // row 17
  user().openSlotCount = 5;
  user().RefreshCardSlotOpen();
  // At level 1 the level alone would not give five slots. Refreshing only adds slots, so those
  // already open stay open; level 22 then brings the count to 6.
  EXPECT_EQ(user().openSlotCount, 5);
  user().nowLevel = 22;
  user().RefreshCardSlotOpen();
  EXPECT_EQ(user().openSlotCount, 6);
  user().userTier = 14;
  EXPECT_EQ(user().tierStarLevel(), 2);
  EXPECT_EQ(user().tierGrade(), 3);
  user().highestStage = 10;
  // The highest stage itself can be entered, and the one after it cannot.
  EXPECT_TRUE(user().IsEnterableStage(10));
  EXPECT_FALSE(user().IsEnterableStage(11));
}

}  // namespace
