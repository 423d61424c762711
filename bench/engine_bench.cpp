// One frame of a busy scene: 1,000 active objects, each with a component whose
// Update runs, a routine waiting on scaled time and a running tween.
// Target: under 1 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Tweens.h"

namespace {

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

void BuildScene() {
  engine::Loop::Reset();
  engine::SceneManager::Register("Bench", [](engine::Scene&) {
    for (int i = 0; i < 1000; ++i)
      engine::GameObject::Create("Obj" + std::to_string(i))->AddComponent<Busy>();
  });
  engine::SceneManager::LoadScene("Bench");
  engine::Loop::Step();
}

void BM_Frame1000Objects(benchmark::State& state) {
  BuildScene();
  for (auto _ : state) engine::Loop::Step();
  state.SetItemsProcessed(state.iterations());
  engine::Loop::Reset();
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::puts("target: under 1000 us per frame for 1,000 busy objects");
  return 0;
}
