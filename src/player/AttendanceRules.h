#pragma once

#include "core/BigInteger.h"

// Attendance on a cycle of seven days: one payment of diamonds per Korean
// day, day 1 to 7 and round again; missed days neither reset nor skip the
// cycle. Taking it moves the date and the day on before the diamonds are
// granted, and saves the three at once.
class AttendanceRules {
 public:
  static constexpr int kCycleDays = 7;

  // How a day cell of the cycle is shown.
  enum class Cell { notreward, afterreward, reward };

  struct Taken {
    bool paidNow = false;
    int count = 0;  // days of the running cycle paid before today (0 to 6)
  };

  // Not yet paid on today's Korean day.
  static bool IsDue();
  // Pays today's day when it is due.
  static Taken Take();
  // The diamonds of day 1 to 7 ("attendanceReward{0}"), fraction dropped.
  static BigInteger DayReward(int day);
  // A cell as the popup shows it after Take.
  static Cell CellAfterTake(int cell, const Taken& taken);
  // A cell as the settings screen shows the cycle, without paying.
  static Cell CellWithoutReward(int cell, int attendanceCount);
  static bool IsChecked(int cell, int attendanceCount) { return cell < attendanceCount; }
  static const char* TriggerName(Cell cell);
};
