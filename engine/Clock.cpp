/*
 * Gives the current time from a replaceable source, or from the system clock when none is set.
 */
#include "engine/Clock.h"

#include <memory>
#include <mutex>

namespace engine {
namespace {

struct ClockState {
  std::mutex mutex;
  std::function<Clock::TimePoint()> source;
  std::shared_ptr<Clock::TimePoint> fixed;
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

Clock::TimePoint Clock::Now() {
  std::function<TimePoint()> source;
  {
    std::lock_guard lock(State().mutex);
    source = State().source;
  }
  // Called after the lock is released, so a source may itself use Clock without deadlocking.
  return source ? source() : std::chrono::system_clock::now();
}

void Clock::SetSource(std::function<TimePoint()> source) {
  std::lock_guard lock(State().mutex);
  State().source = std::move(source);
  State().fixed.reset();
}

void Clock::Set(TimePoint fixed) {
  auto holder = std::make_shared<TimePoint>(fixed);
  std::lock_guard lock(State().mutex);
  State().fixed = holder;
  State().source = [holder] { return *holder; };
}

void Clock::Advance(std::chrono::system_clock::duration by) {
  std::lock_guard lock(State().mutex);
  // The source made by Set shares this holder, so Now returns the moved time. Without a fixed time
  // nothing happens.
  if (State().fixed) *State().fixed += by;
}

void Clock::UseSystemClock() { SetSource(nullptr); }

}  // namespace engine
