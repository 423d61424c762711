#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Every "now" of the game's calendar rules reads this clock, so tests can set
// the date. Times are UTC.
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint Now();
  // Replaces the wall clock; an empty function restores it.
  static void SetSource(std::function<TimePoint()> source);
  // Fixes the clock at one instant (tests move it with Advance).
  static void Set(TimePoint fixed);
  static void Advance(std::chrono::system_clock::duration by);
  static void UseSystemClock();
};

}  // namespace engine
