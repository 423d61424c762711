// One frame of a busy scene: active objects, each with a component whose
// Update runs, a routine waiting on scaled time and a running tween.
// Targets: under 1 ms a frame for 1,000 objects, under 0.5 ms for 10,000.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Tweens.h"

namespace {

// Measures one step of the frame loop over a scene filled with identical busy objects. BuildScene
// creates them from an empty loop, RunFrames times the steps and writes the average into a slot of
// microsecondsPerFrame, and main prints both slots at the end. The wait and the tween are long and
// repeat without end, so the load per frame stays steady.
class Busy : public engine::Component {
 public:
  float sum = 0;
  void Start() override {
    StartRoutine(Wait());
    engine::Tweens::DOLocalMove(transform(), {10, 0, 0}, 1000)
        ->SetLoops(-1, engine::LoopType::Yoyo);
  }
  void Update() override { sum += 1; }
  engine::Routine Wait() {
    for (;;) co_await engine::WaitForSeconds{1000};
  }
};

void BuildScene(int objects) {
  engine::Loop::Reset();
  // The count is captured by value, so the registered scene function does not depend on this
  // call's parameter still existing.
  engine::SceneManager::Register("Bench", [objects](engine::Scene&) {
    for (int i = 0; i < objects; ++i)
      engine::GameObject::Create("Obj" + std::to_string(i))->AddComponent<Busy>();
  });
  engine::SceneManager::LoadScene("Bench");
  // One untimed frame, so work done only in the first step after loading stays out of the average.
  engine::Loop::Step();
}

double microsecondsPerFrame[2] = {0, 0};

void RunFrames(benchmark::State& state, int objects, double& perFrame) {
  BuildScene(objects);
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) engine::Loop::Step();
  auto elapsed = std::chrono::steady_clock::now() - start;
  // Each call by the library overwrites the slot, so main prints the figure of the last one.
  perFrame = std::chrono::duration<double, std::micro>(elapsed).count() / state.iterations();
  state.SetItemsProcessed(state.iterations() * objects);
  state.counters["objects"] = objects;
  state.counters["us_per_frame"] = perFrame;
  // Clears the loop so that these objects do not carry over into what runs next.
  engine::Loop::Reset();
}

void BM_Frame1000Objects(benchmark::State& state) {
  RunFrames(state, 1000, microsecondsPerFrame[0]);
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);

void BM_Frame10000Objects(benchmark::State& state) {
  RunFrames(state, 10000, microsecondsPerFrame[1]);
}
BENCHMARK(BM_Frame10000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("engine_bench: %.0f us per frame for 1,000 busy objects (target under 1000 us)\n",
              microsecondsPerFrame[0]);
  std::printf("engine_bench: %.0f us per frame for 10,000 busy objects (target under 500 us)\n",
              microsecondsPerFrame[1]);
  return 0;
}
