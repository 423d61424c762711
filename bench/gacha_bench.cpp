// Opening the draw, equipment and treasure screens over a fully grown record (every weapon,
// horse, treasure and book owned, levelled, upgraded and stacked with copies; every card
// owned), offscreen at 1280x720: each opening builds the screen, fills it, steps one frame
// and draws it. One median per screen, named as a counter; the target is under 5 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ScreenBench.h"
#include "player/UserInfoManager.h"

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

void BM_OpenGrowthScreens(benchmark::State& state) {
  ScreenBench bench(state, "GachaBench");
  if (!bench.ready()) return;
  if (UserInfoManager::Instance() && UserInfoManager::Instance()->userInfo())
    GrowFully(*UserInfoManager::Instance()->userInfo());

  std::map<std::string, std::vector<double>> samples;
  size_t next = 0;
  for (auto _ : state) {
    const std::string& name = kScreens[next++ % kScreens.size()];
    std::optional<double> ms = bench.Open(name);
    if (!ms) break;
    samples[name].push_back(*ms);
  }
  double worst = 0;
  for (auto& [name, list] : samples) {
    medians[name] = ScreenBench::Median(list);
    worst = std::max(worst, medians[name]);
    std::string counter = "ms_open_median_" + name;
    std::replace(counter.begin(), counter.end(), ' ', '_');
    counter.erase(std::remove_if(counter.begin(), counter.end(),
                                 [](char c) { return c == '(' || c == ')'; }),
                  counter.end());
    state.counters[counter] = medians[name];
  }
  state.counters["ms_open_median_worst_screen"] = worst;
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
