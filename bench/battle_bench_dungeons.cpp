// The destruction and attribute-stone battles without pictures at the 60 fps step: an hour of
// game time each, one battle after another from a new record (the speed-up over game time is
// the headline counter "speedup"), and each battle's field drawn offscreen at 1280x720
// mid-fight ("drawn_frame_ms").
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "BattleBenchWorld.h"
#include "DrawnFrames.h"
#include "battle/rules/modes/AttributeStoneBattleManager.h"
#include "battle/rules/modes/DestructionBattleManager.h"
#include "battle/views/modes/UI_AttributeStoneBattleCanvas.h"
#include "battle/views/modes/UI_DestructionBattleCanvas.h"
#include "data/AllTables.h"
#include "data/TableDataManager.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Random.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SdlRenderer.h"
#include "player/CardInfo.h"
#include "player/LimitationManager.h"
#include "player/QuestManager.h"
#include "player/StatusManager.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"
#include "support/Harness.h"
#include "ui/ScreenBuilder.h"

namespace {

constexpr float kDungeonStep = 1.0f / 60.0f;

// A new player's world with Scrolls for every battle of the hour.
struct DungeonWorld : BattleBenchWorld {
  DungeonWorld()
      : BattleBenchWorld("DungeonBench",
                         [](UserInfo& info, LimitationManager&) { info.user.scrollCount = 100000; }) {}
};

// Plays an hour of battles, each started by start() once the last one is over.
template <class Battle, class Start>
void PlayHour(benchmark::State& state, Start start) {
  DungeonWorld world;
  double gameSeconds = 0, wallSeconds = 0;
  int battles = 0, wins = 0;
  for (auto _ : state) {
    const int frames = 60 * 60 * 60;
    auto begin = std::chrono::steady_clock::now();
    std::unique_ptr<Battle> battle;
    for (int i = 0; i < frames; ++i) {
      if (!battle || battle->isOver()) {
        if (battle && battle->outcome == DungeonBattle::Outcome::won) ++wins;
        if (battle) battle->Uninstall();
        battle = std::make_unique<Battle>();
        battle->SetRandom(world.random);
        battle->Install();
        battle->SetAutoBattle(true);
        start(*battle);
        ++battles;
      }
      battle->Step(kDungeonStep);
    }
    battle->Uninstall();
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    gameSeconds += frames * static_cast<double>(kDungeonStep);
  }
  state.counters["speedup"] = gameSeconds / wallSeconds;
  state.counters["battles"] = battles;
  state.counters["wins"] = wins;
}

void BM_DestructionHourHeadless(benchmark::State& state) {
  PlayHour<DestructionBattleManager>(
      state, [](DestructionBattleManager& b) { b.StartDestruction(E_Destruction::gold, 1); });
}
BENCHMARK(BM_DestructionHourHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AttributeStoneHourHeadless(benchmark::State& state) {
  PlayHour<AttributeStoneBattleManager>(
      state, [](AttributeStoneBattleManager& b) { b.StartBattle(E_Attribute::red); });
}
BENCHMARK(BM_AttributeStoneHourHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

// The canvas steps its battle through the frame loop; drawn once targets stand on the field.
template <class Canvas, class Start>
void DrawnFrame(benchmark::State& state, const char* name, Start start) {
  DungeonWorld world;
  engine::GameObject* root = ScreenBuilder::CreateCanvas("DungeonCanvas", 0);
  Canvas* canvas = ScreenBuilder::Make<Canvas>(root, name);
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::Loop::Step(kDungeonStep);
  start(*canvas);
  for (int i = 0; i < 60 * 5 && canvas->manager().enemyCards().empty(); ++i)
    engine::Loop::Step(kDungeonStep);
  engine::Loop::Step(kDungeonStep);
  engine::DrawPass::DrawFrame(*renderer);
  DrawnFrames::Time(state, *renderer, kDungeonStep);
}

void BM_DestructionDrawnFrame(benchmark::State& state) {
  DrawnFrame<UI_DestructionBattleCanvas>(state, "UI_DestructionBattleCanvas",
                                         [](UI_DestructionBattleCanvas& c) {
                                           c.StartDestruction(E_Destruction::exp, 1);
                                         });
}
BENCHMARK(BM_DestructionDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(120);

void BM_AttributeStoneDrawnFrame(benchmark::State& state) {
  DrawnFrame<UI_AttributeStoneBattleCanvas>(
      state, "UI_AttributeStoneBattleCanvas",
      [](UI_AttributeStoneBattleCanvas& c) { c.StartBattle(E_Attribute::green); });
}
BENCHMARK(BM_AttributeStoneDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
