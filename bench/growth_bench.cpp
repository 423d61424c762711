// Opening each growth and quest screen offscreen over the sample record (every card owned,
// equipment of every kind, quests and stamps filled): build, first layout and a drawn frame.
// Headline counters: ms_median_<screen> per screen and ms_median_worst over them (target
// under 5 ms each).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ScreenBench.h"
#include "ui/ScreenRegistry.h"

namespace {

const std::vector<std::string> kScreens = {
    "Popup_Training", "Popup_Training (growth)", "UI_StampPanel", "Popup_Quest",
    "Popup_Quest (daily)", "UI_MainQuestMini", "Popup_LevelUp", "Popup_UserProfile",
    "Popup_UserProfile (tier)", "Popup_Collection_Compound", "Popup_StampInfo",
    "UI_MainQuestPanel", "Popup_ChangeProfileImage"};

void BM_OpenGrowthScreens(benchmark::State& state) {
  ScreenBench bench(state, "GrowthBench");
  if (!bench.ready()) return;
  std::vector<std::string> names;
  for (const std::string& name : kScreens)
    if (ScreenRegistry::Find(name)) names.push_back(name);
  std::map<std::string, std::vector<double>> samples;
  size_t next = 0;
  for (auto _ : state) {
    const std::string& name = names[next++ % names.size()];
    std::optional<double> ms = bench.Open(name);
    if (!ms) break;
    samples[name].push_back(*ms);
  }
  double worst = 0;
  for (auto& [name, list] : samples) {
    double median = ScreenBench::Median(list);
    worst = std::max(worst, median);
    std::string key = "ms_median_" + name;
    std::replace(key.begin(), key.end(), ' ', '_');
    state.counters[key] = median;
  }
  state.counters["ms_median_worst"] = worst;
}
BENCHMARK(BM_OpenGrowthScreens)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
