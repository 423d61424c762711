// Opens each of the shop screens over the sample record (build, bind, first
// layout, first draw offscreen), as the screen list does, and reports the
// median opening of each as a counter. The target is under 5 ms a screen.
#include <benchmark/benchmark.h>

#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ScreenBench.h"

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
  ScreenBench bench(state, "StoreBench");
  if (!bench.ready()) return;
  std::map<std::string, std::vector<double>> samples;
  size_t next = 0;
  for (auto _ : state) {
    const auto& [name, counter] = kScreens[next++ % std::size(kScreens)];
    std::optional<double> ms = bench.Open(name);
    if (!ms) break;
    samples[counter].push_back(*ms);
  }
  for (auto& [counter, times] : samples) state.counters[counter] = ScreenBench::Median(times);
}
BENCHMARK(BM_OpenShopScreens)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
