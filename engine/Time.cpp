/*
 * Keeps the frame clock in one shared state, which Advance moves on and the getters read. Totals
 * add up as doubles and are narrowed to float only on return.
 */
#include "engine/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct TimeState {
  double delta = 0;
  double unscaledDelta = 0;
  double time = 0;
  double unscaledTime = 0;
  float scale = 1;
  int64_t frames = 0;
};

TimeState& State() {
  static TimeState state;
  return state;
}

}  // namespace

float Time::deltaTime() { return static_cast<float>(State().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(State().unscaledDelta); }
float Time::time() { return static_cast<float>(State().time); }
double Time::timeAsDouble() { return State().time; }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::unscaledTimeAsDouble() { return State().unscaledTime; }
float Time::timeScale() { return State().scale; }
// A negative scale becomes 0, so scaled time can stop but not run backwards.
void Time::SetTimeScale(float scale) { State().scale = std::max(0.f, scale); }
int64_t Time::frameCount() { return State().frames; }

void Time::Advance(double unscaledDelta) {
  TimeState& s = State();
  s.unscaledDelta = std::max(0.0, unscaledDelta);
  // A step of 0.02 at scale 0.5 adds 0.01 to time and 0.02 to unscaledTime.
  s.delta = s.unscaledDelta * s.scale;
  s.time += s.delta;
  s.unscaledTime += s.unscaledDelta;
  ++s.frames;
}

// This also puts the scale back to 1.
void Time::Reset() { State() = TimeState{}; }

}  // namespace engine
