// Opens each of the shop screens over the sample record (build, bind, first
// layout, first draw offscreen), as the screen list does, and reports the
// median opening of each as a counter. The target is under 5 ms a screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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

// Screen and the counter its median goes into.
const std::pair<const char*, const char*> kScreens[] = {
    {"Popup_Store", "ms_open_store"},
    {"Popup_BattlePass", "ms_open_battle_pass"},
    {"Popup_Advertisement", "ms_open_ad_buffs"},
    {"Popup_AdvertisementDia", "ms_open_diamond_video"},
    {"Popup_Attendance", "ms_open_attendance"},
    {"Popup_AfkReward", "ms_open_idle_reward"},
    {"Popup_SleepMode", "ms_open_sleep"},
};

void BM_OpenShopScreens(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::Loop::Reset();
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::string folder = (std::filesystem::temp_directory_path() / "kingdoms-store-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot make a data folder");
    return;
  }
  engine::Files::SetPersistentDataPath(folder);
  engine::Files::SetResourcesPath(KINGDOMS_ASSETS);
  UiArt::Install();
  ScreenCatalog::RegisterAll();
  engine::SceneManager::Register("StoreBench", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("StoreBench");
  if (!ScreenHost::Start(true, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::map<std::string, std::vector<double>> samples;
  size_t next = 0;
  for (auto _ : state) {
    const auto& [name, counter] = kScreens[next++ % std::size(kScreens)];
    auto start = std::chrono::steady_clock::now();
    ScreenRegistry::Opened opened = ScreenRegistry::Open(name);
    engine::Loop::Step();
    engine::DrawPass::DrawFrame(*renderer);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
    state.SetIterationTime(ms / 1000);
    if (!opened.ok) {
      state.SkipWithError(opened.error.c_str());
      break;
    }
    samples[counter].push_back(ms);
    state.PauseTiming();
    engine::SceneManager::LoadScene("StoreBench");
    engine::Loop::Step();
    state.ResumeTiming();
  }
  for (auto& [counter, times] : samples) {
    std::sort(times.begin(), times.end());
    state.counters[counter] = times[times.size() / 2];
  }
  renderer.reset();
  engine::Loop::Reset();
  Tabrel::QX::TableSetCache::Clear();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenShopScreens)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
