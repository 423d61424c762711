/*
 * Converts between millisecond instants and UTC text, with ToUtc splitting an instant into
 * calendar fields for both formatters. The functions keep no state.
 */
#include "backend/UtcTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace backend {

namespace {

std::tm ToUtc(std::int64_t millis) {
  std::time_t seconds =
      static_cast<std::time_t>(millis >= 0 ? millis / 1000 : (millis - 999) / 1000);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  return parts;
}

}  // namespace

std::int64_t SystemNowMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string UtcDayStamp(std::int64_t millis) {
  std::tm parts = ToUtc(millis);
  char text[48];
  std::snprintf(text, sizeof text, "%04d%02d%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                parts.tm_mday);
  return text;
}

std::string UtcIsoTime(std::int64_t millis) {
  std::tm parts = ToUtc(millis);
  // Matches the rounding in ToUtc: for -1 the remainder -1 becomes 999, giving 23:59:59.999.
  int rest = static_cast<int>(((millis % 1000) + 1000) % 1000);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900,
                parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, rest);
  return text;
}

std::optional<std::int64_t> ParseUtcTime(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int used = 0;
  // The length picks the form, so the 24 characters UtcIsoTime writes are not accepted here.
  if (text.size() == 10) {
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &used) != 3 || used != 10) {
      return std::nullopt;
    }
  } else if (text.size() == 20) {
    // A missing Z does not lower the count of six; it leaves used at 0, which the comparison with
    // 20 catches.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &year, &month, &day, &hour, &minute,
                    &second, &used) != 6 ||
        used != 20) {
      return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  // timegm normalises the fields in place: 31 April becomes 1 May, so the day no longer matches
  // the one read.
  std::time_t seconds = timegm(&parts);
  if (parts.tm_mday != day) return std::nullopt;  // 31 April and the like
  return static_cast<std::int64_t>(seconds) * 1000;
}

}  // namespace backend
