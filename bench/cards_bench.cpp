// The card screens over a fully grown record: 220 hero cards in the table,
// every one owned, levelled and upgraded, with collections started.
//
// Opens each card screen in turn (build, bind, first layout, first draw
// offscreen) and reports the median opening (target under 5 ms), and
// scrolls the troop screen's pooled card grid one step a frame, drawing
// each frame (target under 4 ms a drawn frame).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/DatabaseCard/CardData.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SdlRenderer.h"
#include "frame/ScrollViewForPool.h"
#include "player/UserInfoManager.h"
#include "screens/ScreenCatalog.h"
#include "screens/growth/Popup_TroopFormationNew.h"
#include "ui/ScreenBuilder.h"
#include "ui/ScreenHost.h"
#include "ui/ScreenRegistry.h"
#include "ui/UiArt.h"

namespace {

// Measures what the card screens cost over a record grown to the full card count: the first build
// of each screen, reopening the troop screen once it is built, and scrolling its grid. Each
// benchmark makes its own World and must see Start succeed before it touches a screen. Results
// leave through the file-level variables below, because main prints them only after the benchmark
// library has shut down. A benchmark that was filtered out or skipped leaves its zeros there.
constexpr int kCardRows = 220;
const char* const kScreens[] = {"Popup_TroopFormationNew", "UI_TroopFormationDescription",
                                "Popup_TroopFormationNew_Locked", "Popup_Collection",
                                "Popup_Collection_Equip", "Popup_Collection_Buff",
                                "Popup_Collection_Reward", "UI_MonarchInfo", "Popup_SkillUp"};

double openMedian = 0;
double reopenMedian = 0;
// Keyed by screen name and never cleared. The library may call a benchmark several times with
// growing iteration counts, so these lists gather samples from each of those calls, while the
// overall median and worst come from the last call that had samples.
std::map<std::string, std::vector<double>> perScreen;
double openWorst = 0;
double scrollFrame = 0;

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The shipped cards copied under new ids up to kCardRows rows, all owned and grown.
void GrowToManyCards() {
  auto& list = DatabaseCard::CardData::CardDataList;
  // Taken before the loop grows the list, so copies come only from shipped rows. With 50 shipped
  // rows, id 2001 copies row 0 and id 2051 wraps round to row 0 again. The table must hold at
  // least one row, since this is the divisor.
  size_t shipped = list.size();
  for (int id = 2001; static_cast<int>(list.size()) < kCardRows; ++id) {
    auto copy = std::make_shared<DatabaseCard::CardData>(*list[(id - 2001) % shipped]);
    copy->idx = id;
    list.push_back(copy);
    // The list and the map share one object per card, so a lookup by id and a walk over the list
    // see the same row.
    DatabaseCard::CardData::CardDataMap[id] = copy;
  }
  UserInfo& record = *UserInfoManager::Instance()->userInfo();
  for (const auto& row : list) {
    // The card has to be added first: the pointer from GetCard is used without a null check.
    record.inventory.AddCard(row->idx, 3);
    CardInfo* card = record.inventory.GetCard(row->idx);
    // Derived from the id, so values vary between cards but repeat from run to run. Id 2001 gets
    // level 40 + 21 = 61, enforcement 3 and count 9; levels stay within 40 to 99.
    card->level = 40 + row->idx % 60;
    card->enforcement = row->idx % 6;
    card->count = row->idx % 12;
  }
}

// Owns the renderer and the temporary data folder of one benchmark call. When Start returns false,
// error holds the reason and the destructor still cleans up whatever was made.
struct World {
  std::string folder;
  std::unique_ptr<engine::Renderer> renderer;
  std::string error;

  bool Start() {
    engine::Log::SetStderrEnabled(false);
    engine::Loop::Reset();
    renderer = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
    if (!renderer) return false;
    folder = (std::filesystem::temp_directory_path() / "kingdoms-cards-XXXXXX").string();
    // mkdtemp replaces the X characters inside the string's own buffer, so folder then holds the
    // real path that the destructor removes.
    if (!mkdtemp(folder.data())) {
      error = "cannot make a data folder";
      return false;
    }
    engine::Files::SetPersistentDataPath(folder);
    engine::Files::SetResourcesPath(KINGDOMS_ASSETS);
    UiArt::Install();
    ScreenCatalog::RegisterAll();
    engine::SceneManager::Register("CardsBench", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("CardsBench");
    if (!ScreenHost::Start(true, error)) return false;
    // Has to follow the host's start, as it reads the card table and dereferences the player
    // record.
    GrowToManyCards();
    return true;
  }
  ~World() {
    renderer.reset();
    engine::Loop::Reset();
    Tabrel::QX::TableSetCache::Clear();
    // Still empty when the renderer could not be made, in which case there is nothing to delete.
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }
};

void BM_OpenCardScreen(benchmark::State& state) {
  World world;
  if (!world.Start()) {
    state.SkipWithError(world.error.c_str());
    return;
  }
  std::vector<double> samples;
  // Restarts at zero in each call, so the nine names are opened in order and the tenth opening is
  // the first screen again. A call with fewer than nine iterations reaches only the first names.
  size_t next = 0;
  for (auto _ : state) {
    const char* name = kScreens[next++ % std::size(kScreens)];
    auto start = std::chrono::steady_clock::now();
    ScreenRegistry::Opened opened = ScreenRegistry::Open(name);
    engine::Loop::Step();
    engine::DrawPass::DrawFrame(*world.renderer);
    double ms = Ms(std::chrono::steady_clock::now() - start);
    // Manual time is given in seconds. Only the open, step and draw above are counted; the scene
    // reload further down lies outside the measured span.
    state.SetIterationTime(ms / 1000);
    if (!opened.ok) {
      state.SkipWithError(opened.error.c_str());
      break;
    }
    samples.push_back(ms);
    perScreen[name].push_back(ms);
    state.PauseTiming();
    engine::SceneManager::LoadScene("CardsBench");
    engine::Loop::Step();
    state.ResumeTiming();
  }
  if (!samples.empty()) {
    std::sort(samples.begin(), samples.end());
    // With an even count this takes the upper of the two middle values: of 10 samples, the sixth
    // smallest.
    openMedian = samples[samples.size() / 2];
    openWorst = samples.back();
  }
  state.counters["ms_open_median"] = openMedian;
  state.counters["ms_open_max"] = openWorst;
  state.counters["cards"] = kCardRows;
}
BENCHMARK(BM_OpenCardScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ScrollCardGrid(benchmark::State& state) {
  World world;
  if (!world.Start()) {
    state.SkipWithError(world.error.c_str());
    return;
  }
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("GridCanvas", 0);
  auto* troop = ScreenBuilder::Make<Popup_TroopFormationNew>(canvas, "Popup_TroopFormationNew");
  troop->Open();
  engine::Loop::Step();
  // The build and first draw happen before the clock starts, so the loop times scrolling alone.
  // The step before it also comes ahead of reading the content height.
  engine::DrawPass::DrawFrame(*world.renderer);
  ScrollViewForPool* view = troop->scrollView;
  float height = view->content()->sizeDelta().y;
  float y = 0;
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // A steady drag: 37 px a frame down the whole grid and back to the top.
    y += 37;
    // For a height of 1000, y climbs to 999 in 27 frames, and the next step to 1036 jumps back to
    // 0.
    if (y > height) y = 0;
    view->content()->SetAnchoredPosition({0, y});
    // Called by hand after the content has moved, so the view handles the new position before the
    // frame is stepped and drawn.
    view->OnScrollChange({0, 0});
    engine::Loop::Step();
    engine::DrawPass::DrawFrame(*world.renderer);
  }
  scrollFrame = Ms(std::chrono::steady_clock::now() - start) / static_cast<double>(state.iterations());
  state.counters["ms_per_drawn_frame"] = scrollFrame;
  state.counters["tiles"] = static_cast<double>(troop->inventoryCardsInInventory.size());
}
// The troop screen as the game opens it: built once, shown again at each opening.
void BM_ReopenTroopScreen(benchmark::State& state) {
  World world;
  if (!world.Start()) {
    state.SkipWithError(world.error.c_str());
    return;
  }
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("TroopCanvas", 0);
  auto* troop = ScreenBuilder::Make<Popup_TroopFormationNew>(canvas, "Popup_TroopFormationNew");
  troop->Open();
  engine::Loop::Step();
  engine::DrawPass::DrawFrame(*world.renderer);
  // This first opening is not sampled; it leaves a built, closed screen for the loop to reopen.
  troop->OnClickClose();
  std::vector<double> samples;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    troop->Open();
    engine::Loop::Step();
    engine::DrawPass::DrawFrame(*world.renderer);
    double ms = Ms(std::chrono::steady_clock::now() - start);
    state.SetIterationTime(ms / 1000);
    samples.push_back(ms);
    state.PauseTiming();
    // Closing and the frame after it come once the sample is taken, so each sample covers the
    // opening only.
    troop->OnClickClose();
    engine::Loop::Step();
    state.ResumeTiming();
  }
  std::sort(samples.begin(), samples.end());
  reopenMedian = samples.empty() ? 0 : samples[samples.size() / 2];
  state.counters["ms_reopen_median"] = reopenMedian;
}
BENCHMARK(BM_ReopenTroopScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK(BM_ScrollCardGrid)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("cards_bench: opening a card screen over %d cards takes %.2f ms (median; target"
              " under 5 ms), at most %.2f ms\n",
              kCardRows, openMedian, openWorst);
  for (auto& [name, v] : perScreen) {
    std::sort(v.begin(), v.end());
    // An entry exists only once a sample was pushed into it, so the index is valid.
    std::printf("cards_bench:   %-32s %.2f ms median first build\n", name.c_str(), v[v.size() / 2]);
  }
  std::printf("cards_bench: reopening the troop screen takes %.2f ms (median)\n", reopenMedian);
  std::printf("cards_bench: the card grid scrolls at %.2f ms a drawn frame (target under 4 ms)\n",
              scrollFrame);
  // The targets are only printed: a slow result does not change the exit code.
  return 0;
}
