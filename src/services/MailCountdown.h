#pragma once

#include <string>

#include "core/DateTime.h"

// The time a mail has left, as its row shows it: whole days from one day
// on (text 90082), else hours, minutes and seconds (text 90059). Once the
// time is up it stays at zero.
class MailCountdown {
 public:
  static constexpr int kDaysText = 90082;
  static constexpr int kClockText = 90059;

  // Seconds from now to the end, never below 0.
  static double SecondsLeft(const DateTime& end, const DateTime& now);
  // "1:02:05" for 3725 s; hours are not zero-filled.
  static std::string Clock(double seconds);
  // Rounded to the nearest whole day, halves away from zero.
  static long long Days(double seconds);
  // The localised line.
  static std::string Text(double seconds);
};
