#include <gtest/gtest.h>

#include "app/SystemManager.h"
#include "core/KoreanCalendar.h"
#include "engine/Clock.h"
#include "support/Harness.h"

namespace {

using std::chrono::seconds;

DateTime At(int y, unsigned m, unsigned d, int h, int mi = 0, int s = 0) {
  return DateTime::Utc(y, m, d, h, mi, s);
}

TEST(KoreanCalendarTest, DayBeginsAtFifteenUtc) {
  struct Case {
    DateTime a, b;
    bool sameDay;
  };
  for (const Case& c : std::initializer_list<Case>{
           {At(2024, 6, 2, 15, 10), At(2024, 6, 2, 14, 50), false},
           {At(2024, 6, 2, 15, 0), At(2024, 6, 3, 14, 59, 59), true},
           {At(2024, 6, 2, 14, 59, 59), At(2024, 6, 2, 15, 0), false},
           {At(2024, 6, 2, 0, 0), At(2024, 6, 1, 15, 0), true},
           {At(2024, 6, 2, 10), At(2025, 6, 2, 10), false},
       }) {
    EXPECT_EQ(KoreanCalendar::IsSameDayInKorea(c.a, c.b), c.sameDay)
        << c.a.ToIsoString() << " / " << c.b.ToIsoString();
  }
}

TEST(KoreanCalendarTest, WeeksBeginOnMondayInKorea) {
  // 2024-06-02 is a Sunday; 2024-05-27 the Monday before.
  EXPECT_TRUE(KoreanCalendar::IsSameWeekInKorea(At(2024, 6, 2, 10), At(2024, 5, 27, 1)));
  // 16:00 UTC on that Sunday is already Monday 01:00 in Korea.
  EXPECT_FALSE(KoreanCalendar::IsSameWeekInKorea(At(2024, 6, 2, 16), At(2024, 6, 2, 10)));
  EXPECT_TRUE(KoreanCalendar::IsSameWeekInKorea(At(2024, 6, 2, 16), At(2024, 6, 9, 14)));
  // The Sunday evening before the Monday (Korean time) belongs to the week before.
  EXPECT_FALSE(KoreanCalendar::IsSameWeekInKorea(At(2024, 5, 26, 14, 59), At(2024, 5, 27, 1)));
  // The same week-day position one or more years apart is never the same week.
  EXPECT_FALSE(KoreanCalendar::IsSameWeekInKorea(At(2024, 6, 3, 1), At(2025, 6, 2, 1)));
  EXPECT_FALSE(KoreanCalendar::IsSameWeekInKorea(At(2019, 6, 3, 1), At(2024, 6, 3, 1)));
  // A week across the turn of the year: Monday 2024-12-30 to Sunday 2025-01-05.
  EXPECT_TRUE(KoreanCalendar::IsSameWeekInKorea(At(2024, 12, 30, 0), At(2025, 1, 5, 14)));
}

TEST(KoreanCalendarTest, MonthTurnsAtKoreanMidnight) {
  // 2024-05-31 15:00 UTC is June 1st in Korea.
  EXPECT_TRUE(KoreanCalendar::IsSameMonthInKorea(At(2024, 5, 31, 15), At(2024, 6, 20, 3)));
  EXPECT_FALSE(KoreanCalendar::IsSameMonthInKorea(At(2024, 5, 31, 14, 59), At(2024, 6, 1, 3)));
  EXPECT_FALSE(KoreanCalendar::IsSameMonthInKorea(At(2023, 6, 10, 3), At(2024, 6, 10, 3)));
  // Without the shift the same two instants are in one UTC month.
  EXPECT_TRUE(KoreanCalendar::IsSameMonth(At(2024, 5, 31, 15), At(2024, 5, 1, 3), 0));
}

TEST(KoreanCalendarTest, NextDailyResetOnTheInjectedClock) {
  test::Harness harness;
  struct Case {
    DateTime now, reset;
  };
  for (const Case& c : std::initializer_list<Case>{
           {At(2024, 6, 2, 14, 59, 59), At(2024, 6, 2, 15)},
           {At(2024, 6, 2, 15, 0, 0), At(2024, 6, 3, 15)},
           {At(2024, 6, 2, 0, 0, 0), At(2024, 6, 2, 15)},
           {At(2024, 12, 31, 23, 0, 0), At(2025, 1, 1, 15)},
       }) {
    engine::Clock::Set(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(c.now.time));
    DateTime reset = SystemManager::GetInitTime();
    EXPECT_EQ(reset, c.reset) << c.now.ToIsoString();
    EXPECT_EQ(reset.kind, DateTime::Kind::Utc);
  }
}

}  // namespace
