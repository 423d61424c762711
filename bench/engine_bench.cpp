#include <benchmark/benchmark.h>

#include "engine/Loop.h"

static void BM_EmptyFrame(benchmark::State& state) {
  engine::Loop::Reset();
  for (auto _ : state) engine::Loop::Step();
}
BENCHMARK(BM_EmptyFrame);

BENCHMARK_MAIN();
