// Opening the draw, equipment and treasure screens over a fully grown record (every weapon,
// horse, treasure and book owned, levelled, upgraded and stacked with copies; every card
// owned), offscreen at 1280x720: each opening builds the screen, fills it, steps one frame
// and draws it. One median per screen, named as a counter; the target is under 5 ms.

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
#include "player/UserInfoManager.h"
#include "screens/ScreenCatalog.h"
#include "ui/ScreenHost.h"
#include "ui/ScreenRegistry.h"
#include "ui/UiArt.h"

namespace {

const std::vector<std::string> kScreens = {
    "Popup_Gacha",           "Popup_Gacha (result)",  "Popup_GachaInfomation",
    "Popup_EquipmentNew",    "Popup_EquipmentNew (horses)", "Popup_TreasureNew",
    "Popup_TreasureNew (books)", "Popup_InventoryQuestion"};
constexpr int kOpeningsPerScreen = 40;

std::map<std::string, double> medians;

// Every piece of equipment at the top of its table, upgraded and with copies to spare.
void GrowFully(UserInfo& record) {
  for (auto* list : {&record.inventory.weapons, &record.inventory.horses,
                     &record.inventory.treasures})
    for (EquipmentInfo& entry : *list) {
      entry.level = std::max(entry.level, 8);
      entry.enforcement = 5;
      entry.count = 999;
    }
  for (CardInfo& card : record.inventory.cards) card.count = 250;
  record.store.cardGacha = {7, 1500, 3};
  record.store.weaponGacha = {6, 1200, 2};
  record.store.horseGacha = {5, 900, 1};
}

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
  std::string folder = (std::filesystem::temp_directory_path() / "kingdoms-gacha-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot make a data folder");
    return;
  }
  engine::Files::SetPersistentDataPath(folder);
  engine::Files::SetResourcesPath(KINGDOMS_ASSETS);
  UiArt::Install();
  ScreenCatalog::RegisterAll();
  engine::SceneManager::Register("GachaBench", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("GachaBench");
  if (!ScreenHost::Start(true, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (UserInfoManager::Instance() && UserInfoManager::Instance()->userInfo())
    GrowFully(*UserInfoManager::Instance()->userInfo());

  std::map<std::string, std::vector<double>> samples;
  size_t next = 0;
  for (auto _ : state) {
    const std::string& name = kScreens[next++ % kScreens.size()];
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
    engine::SceneManager::LoadScene("GachaBench");
    engine::Loop::Step();
    state.ResumeTiming();
  }
  double worst = 0;
  for (auto& [name, list] : samples) {
    std::sort(list.begin(), list.end());
    medians[name] = list[list.size() / 2];
    worst = std::max(worst, medians[name]);
    std::string counter = "ms_open_median_" + name;
    std::replace(counter.begin(), counter.end(), ' ', '_');
    counter.erase(std::remove_if(counter.begin(), counter.end(),
                                 [](char c) { return c == '(' || c == ')'; }),
                  counter.end());
    state.counters[counter] = medians[name];
  }
  state.counters["ms_open_median_worst_screen"] = worst;
  renderer.reset();
  engine::Loop::Reset();
  Tabrel::QX::TableSetCache::Clear();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenGrowthScreens)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kOpeningsPerScreen * 8);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [name, ms] : medians)
    std::printf("gacha_bench: opening %s takes %.2f ms (median; target under 5 ms)\n", name.c_str(),
                ms);
  return 0;
}
