/*
 * Checks what watching adverts gives the player: buffs that last an hour, flags for used free
 * activations, and a count of diamond videos per Korean day. Each test works on the record's
 * advertisement data, moving the clock with SetNow where time matters, and reads the result back.
 * Effects outside the record, such as quest progress and the buff refresh, are seen through
 * RecordedCalls.
 */
#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "engine/Clock.h"
#include "support/RecordedCalls.h"

namespace {

using playertest::RecordTest;
using playertest::SetNow;

class AdvertisementTest : public RecordTest {
 protected:
  // TakeWrite and Clear come last, after the slot is made, so the tests see only the writes and
  // calls they cause themselves.
  void SetUp() override {
    RecordTest::SetUp();
    InitSlot();
    TakeWrite();
    StepSeconds(6);
    RecordedCalls::Instance().Clear();
  }
  UserInfo::Advertisement& ad() { return UserInfoManager::advertisement(); }
};

TEST_F(AdvertisementTest, ABuffRunsOneHourToTheTick) {
  for (int k = 0; k <= 5; ++k) EXPECT_FALSE(ad().IsActive(static_cast<E_Ad>(k)));
  SetNow(DateTime::Utc(2024, 6, 2, 10));
  ad().SetBuffPlay(E_Ad::buff2);
  EXPECT_EQ(ad().GetBuff(E_Ad::buff2), DateTime::Utc(2024, 6, 2, 11));
  SetNow(DateTime::Utc(2024, 6, 2, 11));
  EXPECT_TRUE(ad().IsActive(E_Ad::buff2));
  // The end time itself still counts as active; one tick of 100 ns later the buff is over.
  engine::Clock::Advance(std::chrono::nanoseconds(100));
  EXPECT_FALSE(ad().IsActive(E_Ad::buff2));
  EXPECT_EQ(RecordedCalls::Instance().Details("SetQuestData"), std::vector<std::string>{"55:1"});
  EXPECT_EQ(RecordedCalls::Instance().Count("RefreshAdBuff"), 1);
  EXPECT_FALSE(TakeWrite());  // these changes wait for the next save
}

TEST_F(AdvertisementTest, ASecondActivationRestartsTheHour) {
  SetNow(DateTime::Utc(2024, 6, 2, 10));
  ad().SetBuffPlay(E_Ad::buff1);
  SetNow(DateTime::Utc(2024, 6, 2, 10, 40));
  ad().SetBuffPlay(E_Ad::buff1);
  // The hour runs from the second activation, 10:40, and is not added to the first, which would
  // give 12:00.
  EXPECT_EQ(ad().GetBuff(E_Ad::buff1), DateTime::Utc(2024, 6, 2, 11, 40));
  ad().SetBuffPlay(E_Ad::dia1);
  EXPECT_TRUE(ad().IsActive(E_Ad::dia1));
  EXPECT_EQ(RecordedCalls::Instance().Count("SetQuestData"), 2);  // no quest for dia1
  ad().SetBuffPlay(E_Ad::sweep);                                  // has no buff: refused
  EXPECT_TRUE(harness.LogContains("has no buff"));
  EXPECT_FALSE(ad().IsActive(E_Ad::sweep));
}

TEST_F(AdvertisementTest, FreeActivationFlags) {
  ad().SetBuffUsed(E_Ad::buff4);
  EXPECT_TRUE(ad().IsBuffUsed(E_Ad::buff4));
  EXPECT_TRUE(ad().IsBuffUsed(E_Ad::dia1));  // reads buff4's flag
  // Clears the flag dia1 reads, to show that SetBuffUsed on dia1 sets none of the four.
  ad().isBuffUsed[3] = false;
  ad().SetBuffUsed(E_Ad::dia1);
  EXPECT_EQ(ad().isBuffUsed, (std::vector<bool>{false, false, false, false}));
}

TEST_F(AdvertisementTest, DiamondVideosCountPerKoreanDay) {
  SetNow(DateTime::Utc(2024, 6, 2, 14, 59));  // 23:59 in Korea
  ad().SetTodayDia(1);
  EXPECT_EQ(ad().GetTodayDia(), 1);
  SetNow(DateTime::Utc(2024, 6, 2, 15, 1));  // 00:01 the next day
  EXPECT_EQ(ad().GetTodayDia(), 0);
  // Reading on a new day gives 0 but leaves the stored date alone.
  EXPECT_EQ(ad().lastDiaDate, DateTime::Utc(2024, 6, 2, 14, 59));
  // Puts yesterday's count back by hand: the next SetTodayDia must start again from 0 and give 1,
  // not 2.
  ad().todayDiaCount = 1;
  ad().SetTodayDia(1);
  EXPECT_EQ(ad().todayDiaCount, 1);
  ad().SetTodayDia(1);
  EXPECT_EQ(ad().GetTodayDia(), 2);
  EXPECT_EQ(ad().lastDiaDate, DateTime::Utc(2024, 6, 2, 15, 1));
}

}  // namespace
