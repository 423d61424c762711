/*
 * Measures step and draw together with a steady clock and reports their mean over the benchmark's
 * iterations.
 */
#include "DrawnFrames.h"

#include <chrono>
#include <cstdint>

#include "engine/Loop.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SdlRenderer.h"

void DrawnFrames::Time(benchmark::State& state, engine::SdlRenderer& renderer, float step) {
  double seconds = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    engine::Loop::Step(step);
    engine::DrawPass::DrawFrame(renderer);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++frames;
  }
  // Without iterations the counter is left out; 120 frames in 1.8 s would give 15.
  if (frames > 0) state.counters["drawn_frame_ms"] = seconds / static_cast<double>(frames) * 1e3;
}
