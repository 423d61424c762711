/*
 * Turns a mail's end time into its display text: SecondsLeft gives the seconds, and Text chooses
 * between a day count and a clock before localising it.
 */
#include "services/MailCountdown.h"

#include <cmath>
#include <cstdio>

#include "data/TableDataManager.h"

namespace {

constexpr double kDay = 86400;

// Without the table manager the bare value is shown, such as "3".
std::string Local(int idx, const std::string& value) {
  if (!TableDataManager::Exists()) return value;
  return TableDataManager::Instance()->GetLocalString(idx, value);
}

}  // namespace

double MailCountdown::SecondsLeft(const DateTime& end, const DateTime& now) {
  double seconds = std::chrono::duration<double>(end.time - now.time).count();
  return seconds > 0 ? seconds : 0;
}

std::string MailCountdown::Clock(double seconds) {
  // Part seconds are cut off, so 59.9 gives 0:00:59. Hours do not wrap at a day: 90061 gives
  // 25:01:01.
  long long whole = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
  char text[48];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
  return text;
}

long long MailCountdown::Days(double seconds) {
  return static_cast<long long>(std::llround(seconds / kDay));
}

std::string MailCountdown::Text(double seconds) {
  if (seconds < 0) seconds = 0;
  // The test uses unrounded days, so 86399 s still shows 23:59:59, while 129600 s (1.5 days) shows
  // 2.
  if (seconds / kDay >= 1.0) return Local(kDaysText, std::to_string(Days(seconds)));
  return Local(kClockText, Clock(seconds));
}
