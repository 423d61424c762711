// Opening each growth and quest screen offscreen over the sample record (every card owned,
// equipment of every kind, quests and stamps filled): build, first layout and a drawn frame.
// Headline counters: ms_median_<screen> per screen and ms_median_worst over them (target
// under 5 ms each).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SdlRenderer.h"
#include "screens/ScreenCatalog.h"
#include "ui/ScreenHost.h"
#include "ui/ScreenRegistry.h"
#include "ui/UiArt.h"

namespace {

const std::vector<std::string> kScreens = {
    "Popup_Training", "Popup_Training (growth)", "UI_StampPanel", "Popup_Quest",
    "Popup_Quest (daily)", "UI_MainQuestMini", "Popup_LevelUp", "Popup_UserProfile",
    "Popup_UserProfile (tier)", "Popup_Collection_Compound", "Popup_StampInfo",
    "UI_MainQuestPanel", "Popup_ChangeProfileImage"};

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void BM_OpenGrowthScreens(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::Loop::Reset();
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::string folder = (std::filesystem::temp_directory_path() / "kingdoms-growth-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot make a data folder");
    return;
  }
  engine::Files::SetPersistentDataPath(folder);
  engine::Files::SetResourcesPath(KINGDOMS_ASSETS);
  UiArt::Install();
  ScreenCatalog::RegisterAll();
  engine::SceneManager::Register("GrowthBench", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("GrowthBench");
  if (!ScreenHost::Start(true, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<std::string> names;
  for (const std::string& name : kScreens)
    if (ScreenRegistry::Find(name)) names.push_back(name);
  std::map<std::string, std::vector<double>> samples;
  size_t next = 0;
  for (auto _ : state) {
    const std::string& name = names[next++ % names.size()];
    auto start = std::chrono::steady_clock::now();
    ScreenRegistry::Opened opened = ScreenRegistry::Open(name);
    engine::Loop::Step();
    engine::DrawPass::DrawFrame(*renderer);
    double ms = Milliseconds(std::chrono::steady_clock::now() - start);
    state.SetIterationTime(ms / 1000);
    if (!opened.ok) {
      state.SkipWithError(opened.error.c_str());
      break;
    }
    samples[name].push_back(ms);
    state.PauseTiming();
    engine::SceneManager::LoadScene("GrowthBench");
    engine::Loop::Step();
    state.ResumeTiming();
  }
  double worst = 0;
  for (auto& [name, list] : samples) {
    std::sort(list.begin(), list.end());
    double median = list[list.size() / 2];
    worst = std::max(worst, median);
    std::string key = "ms_median_" + name;
    std::replace(key.begin(), key.end(), ' ', '_');
    state.counters[key] = median;
  }
  state.counters["ms_median_worst"] = worst;
  renderer.reset();
  engine::Loop::Reset();
  Tabrel::QX::TableSetCache::Clear();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenGrowthScreens)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
