#pragma once

#include <cstdint>

namespace engine {

// Frame time of the loop. Scaled time follows the time scale (0 freezes it);
// unscaled time always follows the frame step or the wall clock.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  // Scaled seconds since the loop started.
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t frameCount();

 private:
  friend class Loop;
  static void Advance(double unscaledDelta);
  static void Reset();
};

}  // namespace engine
