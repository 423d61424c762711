#pragma once

#include <chrono>

struct LaunchOptions;
namespace engine {
class Display;
}

// One headless run of the AutoPlayer: seeds the shared random source, starts
// the game's clock at --clock and moves it with game time, steps the frame
// loop at a fixed step with no frame cap for --minutes of game time, draws
// only when a picture is asked for, then quits cleanly (the final save) and
// prints and writes the report. A quit signal ends the run at the next frame
// the same way.
class AutoPlaySession {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  static constexpr unsigned long long kDefaultSeed = 1;
  // How long a frame waits for a back end that has not answered yet.
  static constexpr std::chrono::milliseconds kBackendPatience{2000};

  // The exit status of the program.
  static int Run(const LaunchOptions& options, engine::Display& display);
  // Frames run far faster than real time here, so before each one the back
  // end answers what was sent: a reply is never late by the frame count
  // alone, and a run repeats exactly. A back end that keeps the player
  // waiting past kBackendPatience is not waited for again until it has
  // caught up: frames go on and the player meets the game's own time-outs,
  // as a person would. False when this frame did not wait to the end.
  static bool WaitForBackend();

 private:
  static bool backendBehind_;
};
