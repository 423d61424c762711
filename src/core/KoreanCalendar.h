#pragma once

#include "core/DateTime.h"

// The calendar of the game's daily, weekly and monthly limits: days begin at
// midnight in UTC+9 (15:00 UTC), weeks on Monday. Stored times are UTC; the
// checks shift both instants by the given hours and compare calendar fields.
// Every calendar rule of the game goes through this class.
class KoreanCalendar {
 public:
  static constexpr double kHoursAhead = 9;
  static constexpr int kDailyResetHourUtc = 15;

  // The next daily reset: today at 15:00 UTC, or tomorrow's when it is
  // already 15:00 or later.
  static DateTime GetInitTime();

  static bool IsSameDay(const DateTime& a, const DateTime& b, double addedHours);
  // Same week when the Mondays that begin the two weeks are the same date.
  static bool IsSameWeek(const DateTime& a, const DateTime& b, double addedHours);
  static bool IsSameMonth(const DateTime& a, const DateTime& b, double addedHours);

  static bool IsSameDayInKorea(const DateTime& a, const DateTime& b) {
    return IsSameDay(a, b, kHoursAhead);
  }
  static bool IsSameWeekInKorea(const DateTime& a, const DateTime& b) {
    return IsSameWeek(a, b, kHoursAhead);
  }
  static bool IsSameMonthInKorea(const DateTime& a, const DateTime& b) {
    return IsSameMonth(a, b, kHoursAhead);
  }
};
