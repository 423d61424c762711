#pragma once

#include <functional>

namespace engine {

// The frame loop. Each frame: time advances, scene loads step, Start and
// Update run, routines resume, tweens advance, LateUpdate runs, destroyed
// objects go, and the frame is drawn. Tests and headless runs step it with a
// fixed step; the window loop feeds it wall-clock time.
class Loop {
 public:
  static constexpr double kDefaultStep = 1.0 / 60.0;

  static void Step(double unscaledDelta = kDefaultStep);
  // Both runs end early once a quit signal arrived (QuitSignal).
  static void RunFrames(int frames, double step = kDefaultStep);
  // Steps with wall-clock time until keepRunning returns false.
  static void RunRealtime(const std::function<bool()>& keepRunning, double maxStep = 0.1);

  // Called after each frame's logic, for drawing.
  static void SetFrameEndHook(std::function<void()> hook);
  // Other systems (audio, the game's managers) register what to clear at
  // reset.
  static void AddResetHook(std::function<void()> hook);

  // Tears everything down: scenes, routines, tweens, time (tests).
  static void Reset();
};

}  // namespace engine
