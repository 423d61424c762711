#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// A date and time as the player record keeps it: 100-nanosecond ticks (seven
// fraction digits, like the record's text form) and whether the value is a UTC
// time. Every time the game stores comes from the current UTC time; only the
// default of a new record, the minimum date, carries no zone. Comparisons use
// the instant alone.
class DateTime {
 public:
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  using TimePoint = std::chrono::sys_time<Ticks>;
  enum class Kind { Unspecified, Utc };

  TimePoint time = MinTimePoint();
  Kind kind = Kind::Unspecified;

  // The minimum date, 0001-01-01T00:00:00 without a zone.
  DateTime() = default;
  DateTime(TimePoint time, Kind kind) : time(time), kind(kind) {}

  static DateTime MinValue() { return DateTime(); }
  // The game's current time (engine::Clock), as UTC.
  static DateTime UtcNow();
  static DateTime FromUtc(std::chrono::system_clock::time_point point);
  // Year, month, day, hour, minute, second of a UTC time (tests, resets).
  static DateTime Utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                      int second = 0);

  // ISO 8601: yyyy-MM-ddTHH:mm:ss, then "." and up to seven fraction digits
  // (trailing zeros dropped) when there is a fraction, then "Z" for UTC.
  std::string ToIsoString() const;
  // Reads that form; also an offset "+hh:mm" / "-hh:mm", taken to UTC. Empty
  // (with the reason in error) for anything else.
  static std::optional<DateTime> ParseIso(const std::string& text, std::string* error = nullptr);

  DateTime AddHours(double hours) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(int days) const { return AddHours(24.0 * days); }

  std::chrono::year_month_day Date() const;
  // Hours, minutes and seconds of the day.
  std::chrono::hh_mm_ss<Ticks> TimeOfDay() const;

  friend bool operator==(const DateTime& a, const DateTime& b) { return a.time == b.time; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.time <=> b.time; }

 private:
  static TimePoint MinTimePoint();
};
