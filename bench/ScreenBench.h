#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SdlRenderer;
}

// What the screen-opening benchmarks share: an offscreen 1280x720 renderer,
// the shipped data, a temporary data folder, the registered screens and an
// empty scene of the given name. Open and Time time one opening of a screen (build,
// one step, one drawn frame) into the benchmark's manual time and clears the
// scene again untimed. Everything is undone when it ends.
class ScreenBench {
 public:
  // When the stage cannot be set the benchmark is skipped with the reason,
  // and ready() is false.
  ScreenBench(benchmark::State& state, const std::string& sceneName);
  ~ScreenBench();
  ScreenBench(const ScreenBench&) = delete;
  ScreenBench& operator=(const ScreenBench&) = delete;

  bool ready() const { return ready_; }
  engine::SdlRenderer& renderer() { return *renderer_; }

  // Milliseconds of one opening; nothing (and the benchmark skipped with the
  // screen's error) when the screen does not open.
  std::optional<double> Open(const std::string& name);
  // Milliseconds of one opening made by open (then one step, one drawn
  // frame), the scene cleared after it untimed.
  double Time(const std::function<void()>& open);
  // Empties the scene, untimed.
  void Clear();

  // The middle sample (the upper one of an even count); 0 for none.
  static double Median(std::vector<double> samples);

 private:
  benchmark::State& state_;
  std::string scene_;
  std::string folder_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
  bool ready_ = false;
};
