#pragma once

#include <benchmark/benchmark.h>

namespace engine {
class SdlRenderer;
}

// The drawn-frame figure the battle benchmarks share: each iteration steps
// the game by one fixed step and draws the frame; the mean goes into the
// counter "drawn_frame_ms".
class DrawnFrames {
 public:
  static void Time(benchmark::State& state, engine::SdlRenderer& renderer, float step);
};
