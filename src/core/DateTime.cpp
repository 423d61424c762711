/*
 * Converts between a 100-nanosecond tick count, calendar fields and ISO 8601 text. ParseIso moves
 * one cursor through the text with ReadDigits and Expect, checks the fields, and only then builds
 * the time point. A zone offset is folded into the instant, so a parsed value is either UTC or has
 * no zone. The Add methods shift the instant and keep the kind.
 */
#include "core/DateTime.h"

#include <cmath>
#include <cstdio>

#include "engine/Clock.h"

using namespace std::chrono;

namespace {

// Reads exactly count digits. The cursor and out change only on success.
bool ReadDigits(const std::string& text, size_t& pos, int count, int& out) {
  if (pos + count > text.size()) return false;
  int value = 0;
  for (int i = 0; i < count; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  out = value;
  return true;
}

bool Expect(const std::string& text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

DateTime::TimePoint DateTime::MinTimePoint() {
  return TimePoint(sys_days(year{1} / January / 1));
}

DateTime DateTime::UtcNow() {
  return FromUtc(engine::Clock::Now());
}

DateTime DateTime::FromUtc(system_clock::time_point point) {
  // Rounds down to a whole tick, toward the past even before 1970, where a plain duration_cast
  // would round toward zero.
  return DateTime(floor<Ticks>(point), Kind::Utc);
}

DateTime DateTime::Utc(int y, unsigned m, unsigned d, int hour, int minute, int second) {
  sys_days day = sys_days(year{y} / month{m} / d);
  // The time parts are simply added, so hour 24 gives midnight of the next day.
  return DateTime(TimePoint(day) + hours(hour) + minutes(minute) + seconds(second), Kind::Utc);
}

year_month_day DateTime::Date() const {
  return year_month_day(floor<days>(time));
}

hh_mm_ss<DateTime::Ticks> DateTime::TimeOfDay() const {
  // Flooring finds the midnight at or before the instant, so the remainder is never negative, even
  // for dates before 1970.
  return hh_mm_ss<Ticks>(time - floor<days>(time));
}

std::string DateTime::ToIsoString() const {
  year_month_day date = Date();
  hh_mm_ss<Ticks> tod = TimeOfDay();
  char buffer[48];
  int n = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d",
                        static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                        static_cast<unsigned>(date.day()), static_cast<int>(tod.hours().count()),
                        static_cast<int>(tod.minutes().count()),
                        static_cast<int>(tod.seconds().count()));
  std::string text(buffer, n);
  int64_t fraction = tod.subseconds().count();
  if (fraction != 0) {
    char digits[8];
    // Zero padding keeps each digit's place: one tick prints as 0000001. Seven digits and the
    // terminator fill the buffer exactly.
    std::snprintf(digits, sizeof digits, "%07lld", static_cast<long long>(fraction));
    std::string f(digits);
    while (!f.empty() && f.back() == '0') f.pop_back();
    text += '.';
    text += f;
  }
  if (kind == Kind::Utc) text += 'Z';
  return text;
}

std::optional<DateTime> DateTime::ParseIso(const std::string& text, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<DateTime> {
    if (error) *error = std::string("not a date (") + why + "): \"" + text + "\"";
    return std::nullopt;
  };
  size_t pos = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // The chain stops at the first mismatch, and each call starts where the one before it left the
  // cursor.
  if (!ReadDigits(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, mo) ||
      !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, d) || !Expect(text, pos, 'T') ||
      !ReadDigits(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, mi) ||
      !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, s))
    return fail("expected yyyy-MM-ddTHH:mm:ss");
  year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // ok() knows month lengths and leap years, so 2023-02-29 is refused here, before the conversion
  // to days.
  if (y < 1 || !date.ok()) return fail("no such day");
  if (h > 23 || mi > 59 || s > 59) return fail("no such time of day");
  int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      if (++digits > 7) return fail("more than seven fraction digits");
      fraction = fraction * 10 + (text[pos] - '0');
      ++pos;
    }
    if (digits == 0) return fail("empty fraction");
    // Pads to seven places so the number counts ticks: ".5" is read as 5 and becomes 5000000, half
    // a second.
    for (; digits < 7; ++digits) fraction *= 10;
  }
  TimePoint point =
      TimePoint(sys_days(date)) + hours(h) + minutes(mi) + seconds(s) + Ticks(fraction);
  Kind kind = Kind::Unspecified;
  if (pos < text.size() && text[pos] == 'Z') {
    ++pos;
    kind = Kind::Utc;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    int oh = 0, om = 0;
    if (!ReadDigits(text, pos, 2, oh) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, om) ||
        oh > 14 || om > 59)
      return fail("bad zone offset");
    // Local time minus its offset is UTC: 12:00+09:00 becomes 03:00, and a negative offset moves
    // the time forward.
    point -= sign * (hours(oh) + minutes(om));
    kind = Kind::Utc;
  }
  if (pos != text.size()) return fail("unexpected text after the time");
  return DateTime(point, kind);
}

DateTime DateTime::AddHours(double h) const {
  // An hour is 36,000,000,000 ticks. Rounding to the nearest tick keeps small floating-point
  // errors from costing one.
  return DateTime(time + Ticks(std::llround(h * 36'000'000'000.0)), kind);
}

DateTime DateTime::AddSeconds(double s) const {
  return DateTime(time + Ticks(std::llround(s * 10'000'000.0)), kind);
}
