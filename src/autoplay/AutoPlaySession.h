#pragma once

struct LaunchOptions;
namespace engine {
class Display;
}

// One headless run of the AutoPlayer: seeds the shared random source, starts
// the game's clock at --clock and moves it with game time, steps the frame
// loop at a fixed step with no frame cap for --minutes of game time, draws
// only when a picture is asked for, then quits cleanly (the final save) and
// prints and writes the report.
class AutoPlaySession {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  static constexpr unsigned long long kDefaultSeed = 1;

  // The exit status of the program.
  static int Run(const LaunchOptions& options, engine::Display& display);
  // Frames run far faster than real time here, so before each one the back
  // end answers what was sent: a reply is never late by the frame count
  // alone, and a run repeats exactly.
  static void WaitForBackend();
};
