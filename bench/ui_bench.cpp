// Draws a screen of 1,000 UI elements (500 placeholder icons and 500 text
// labels) offscreen at 1280x720 with the SDL software renderer, as headless
// runs do, and reports the time per frame. The target on the development
// machine is under 2 ms a frame.
//
// Opens every registered screen over the sample record in turn (build, bind,
// first layout, first draw offscreen) and reports the median time of an
// opening (target under 5 ms) and the slowest first opening of a screen,
// which paints its pictures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ScreenBench.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr int kCells = 500;  // an icon and a label each
constexpr int kColumns = 25;  // 20 rows of 35 units fill the 720 high screen
double lastMillisecondsPerFrame = 0;

const char* const kNames[] = {"관우",   "장비", "조운", "마초", "황충",
                              "제갈량", "유비", "조조", "손권", "여포"};

void BuildScreen() {
  engine::GameObject* root = engine::GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  for (int i = 0; i < kCells; ++i) {
    float x = -612 + (i % kColumns) * 51.f;
    float y = 340 - (i / kColumns) * 35.f;
    engine::GameObject* icon = engine::GameObject::Create("Icon", root);
    icon->transform().SetAnchoredPosition({x, y});
    icon->transform().SetSizeDelta({22, 22});
    icon->AddComponent<engine::Image>(
        engine::Sprite::CreatePlaceholder("item_icon_" + std::to_string(i % 40)));

    engine::GameObject* label = engine::GameObject::Create("Label", root);
    label->transform().SetAnchoredPosition({x, y - 16});
    label->transform().SetSizeDelta({50, 12});
    auto* text =
        label->AddComponent<engine::Text>(std::string(kNames[i % 10]) + " " + std::to_string(i));
    text->SetFontSize(9);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
  }
}

void BM_DrawUiScreen(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::Loop::Reset();
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::SceneManager::Register("UiBench", [](engine::Scene&) { BuildScreen(); });
  engine::SceneManager::LoadScene("UiBench");
  engine::DrawPass::DrawFrame(*renderer);  // textures made once, as in play

  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) engine::DrawPass::DrawFrame(*renderer);
  auto elapsed = std::chrono::steady_clock::now() - start;
  lastMillisecondsPerFrame =
      std::chrono::duration<double, std::milli>(elapsed).count() / state.iterations();
  state.counters["elements"] = kCells * 2;
  state.counters["ms_per_frame"] = lastMillisecondsPerFrame;
  renderer.reset();
  engine::Loop::Reset();
}
BENCHMARK(BM_DrawUiScreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

double openMedianMilliseconds = 0;
double openColdMaxMilliseconds = 0;

void BM_OpenRegisteredScreen(benchmark::State& state) {
  ScreenBench bench(state, "OpenBench");
  if (!bench.ready()) return;
  std::vector<std::string> names;
  for (const ScreenRegistry::Entry& entry : ScreenRegistry::Entries())
    if (entry.kind != ScreenRegistry::Kind::Scene) names.push_back(entry.name);

  std::vector<double> samples;
  std::map<std::string, double> first;
  size_t next = 0;
  for (auto _ : state) {
    const std::string& name = names[next++ % names.size()];
    std::optional<double> ms = bench.Open(name);
    if (!ms) break;
    samples.push_back(*ms);
    if (!first.count(name)) first[name] = *ms;
  }
  if (!samples.empty()) {
    openMedianMilliseconds = ScreenBench::Median(samples);
    for (const auto& [name, ms] : first)
      openColdMaxMilliseconds = std::max(openColdMaxMilliseconds, ms);
  }
  state.counters["ms_open_median"] = openMedianMilliseconds;
  state.counters["ms_first_open_max"] = openColdMaxMilliseconds;
  state.counters["screens"] = static_cast<double>(names.size());
}
BENCHMARK(BM_OpenRegisteredScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("ui_bench: %.2f ms per frame for %d UI elements (target under 2 ms)\n",
              lastMillisecondsPerFrame, kCells * 2);
  std::printf(
      "ui_bench: opening a registered screen takes %.2f ms (median; target under 5 ms),"
      " a first opening at most %.2f ms\n",
      openMedianMilliseconds, openColdMaxMilliseconds);
  return 0;
}
