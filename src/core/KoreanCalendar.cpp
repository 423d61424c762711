/*
 * Finds the next reset time and compares two instants by calendar fields. The comparisons shift
 * both instants before cutting off the time of day, because the date must change at the shifted
 * midnight.
 */
#include "core/KoreanCalendar.h"

using namespace std::chrono;

namespace {

// The date of the Monday that begins the week of this day.
sys_days MondayOf(sys_days day) {
  unsigned isoWeekday = weekday(day).iso_encoding();  // Monday 1 .. Sunday 7
  return day - days(isoWeekday - 1);
}

}  // namespace

DateTime KoreanCalendar::GetInitTime() {
  DateTime now = DateTime::UtcNow();
  sys_days day = floor<days>(now.time);
  // At 14:59 UTC the reset is a minute away; at exactly 15:00 it is tomorrow's.
  if (now.TimeOfDay().hours().count() >= kDailyResetHourUtc) day += days(1);
  return DateTime(DateTime::TimePoint(day) + hours(kDailyResetHourUtc), DateTime::Kind::Utc);
}

bool KoreanCalendar::IsSameDay(const DateTime& a, const DateTime& b, double addedHours) {
  return a.AddHours(addedHours).Date() == b.AddHours(addedHours).Date();
}

bool KoreanCalendar::IsSameWeek(const DateTime& a, const DateTime& b, double addedHours) {
  sys_days dayA = floor<days>(a.AddHours(addedHours).time);
  sys_days dayB = floor<days>(b.AddHours(addedHours).time);
  // Comparing dates, not week numbers, keeps a week that spans New Year in one piece.
  return MondayOf(dayA) == MondayOf(dayB);
}

bool KoreanCalendar::IsSameMonth(const DateTime& a, const DateTime& b, double addedHours) {
  year_month_day x = a.AddHours(addedHours).Date();
  year_month_day y = b.AddHours(addedHours).Date();
  return x.year() == y.year() && x.month() == y.month();
}
