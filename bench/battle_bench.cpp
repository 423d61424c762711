// The stage battle without pictures at the 60 fps step: an hour of game time played from a new
// record (its speed-up over game time is the headline counter "speedup"), and one frame in the
// middle of a wave ("frame_us"); and the field drawn offscreen at 1280x720 mid-wave, plain
// ("drawn_frame_ms") and busy with effects, projectiles and a cut-in ("effects_frame_ms"). The
// naval mini-game the same way: an hour of stages played back to back ("naval_speedup") and its
// field drawn mid-fight ("naval_drawn_frame_ms").
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "BattleBenchWorld.h"
#include "DrawnFrames.h"
#include "battle/rules/modes/RaidManager.h"
#include "battle/views/modes/Raid_TopCanvas.h"
#include "battle/rules/stage/StageBattle.h"
#include "battle/views/shared/BattleEffectLayer.h"
#include "battle/views/naval/NavalBattleField.h"
#include "battle/rules/naval/NavalBattleManager.h"
#include "battle/views/naval/Naval_Popup_Lobby.h"
#include "battle/views/stage/Popup_Webtoon.h"
#include "battle/views/stage/StageBattleField.h"
#include "battle/views/shared/UI_SkillCutin.h"
#include "battle/rules/modes/TierBattleManager.h"
#include "battle/views/modes/TierBattle_TopCanvas.h"
#include "core/DateTime.h"
#include "data/DatabaseStage/RaidData.h"
#include "engine/Clock.h"
#include "data/AllTables.h"
#include "data/TableDataManager.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Random.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "player/CardInfo.h"
#include "player/LimitationManager.h"
#include "player/QuestManager.h"
#include "player/StatusManager.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"
#include "support/Harness.h"
#include "ui/ScreenBuilder.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// A new player's world in the stage scene, the boss open too.
struct World : BattleBenchWorld {
  World()
      : BattleBenchWorld("Stage_v1", [](UserInfo&, LimitationManager& limits) { limits.boss = true; }) {}
};

void BM_StageHourHeadless(benchmark::State& state) {
  World world;
  int cleared = 0;
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    StageBattle battle;
    battle.SetRandom(world.random);
    battle.Install();
    battle.SetAutoBoss(true);
    battle.SetAutoBattle(true);
    battle.Begin();
    const int frames = 60 * 60 * 60;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
      battle.Step(kStep);
      // The player turns the automatic boss entry back on after each failure.
      if (!battle.isAutoBoss) battle.SetAutoBoss(true);
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += frames * static_cast<double>(kStep);
    cleared = battle.report.stagesCleared;
    battle.Uninstall();
  }
  state.counters["speedup"] = gameSeconds / wallSeconds;
  state.counters["stagesCleared"] = cleared;
}
BENCHMARK(BM_StageHourHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FrameMidWave(benchmark::State& state) {
  World world;
  StageBattle battle;
  battle.SetRandom(world.random);
  battle.Install();
  battle.Begin();
  while (battle.report.wavesSpawned < 1 || battle.enemyCards().empty()) battle.Step(kStep);
  double seconds = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    battle.Step(kStep);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++frames;
  }
  state.counters["frame_us"] = seconds / static_cast<double>(frames) * 1e6;
  battle.Uninstall();
}
BENCHMARK(BM_FrameMidWave)->Iterations(600);

// The field of a new player, past the first chapter's comic, mid-wave.
StageBattleField* FieldMidWave() {
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("StageCanvas", 0);
  StageBattleField* field = ScreenBuilder::Make<StageBattleField>(canvas, "StageBattleField");
  for (int i = 0; i < 600 && !field->webtoon->isShowing(); ++i) engine::Loop::Step(kStep);
  field->webtoon->OnClickSkip();
  while (field->battle().report.wavesSpawned < 1 || field->battle().enemyCards().empty())
    engine::Loop::Step(kStep);
  return field;
}

void BM_DrawnFrameMidWave(benchmark::State& state) {
  World world;
  FieldMidWave();  // drawn from the scene
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::Loop::Step(kStep);
  engine::DrawPass::DrawFrame(*renderer);
  DrawnFrames::Time(state, *renderer, kStep);
}
BENCHMARK(BM_DrawnFrameMidWave)->Unit(benchmark::kMillisecond)->Iterations(120);

// The same frame with the field busy: a burst of hit effects and skill bursts every frame (some
// forty out at once), a sweep, and a hero's cut-in kept showing.
void BM_DrawnFrameWithEffects(benchmark::State& state) {
  World world;
  StageBattleField* field = FieldMidWave();
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  BattleCard* leader = field->battle().leaderCard();
  int k = 0;
  auto busy = [&] {
    EffectRequest hit;
    hit.kind = static_cast<E_Effect>(1001 + k % 9);
    hit.x = 0.5f + static_cast<float>(k % 5);
    hit.y = static_cast<float>(k % 3) - 1;
    field->Effect(hit);
    if (k % 4 == 0) {
      EffectRequest skill;
      skill.kind = static_cast<E_Effect>(3101 + (k / 4) % 14 + 100 * (k % 3));
      skill.x = 2 + static_cast<float>(k % 4);
      skill.life = 1.5f;
      skill.moves = k % 8 == 0;
      skill.toX = 15;
      skill.moveTime = 0.8f;
      field->Effect(skill);
    }
    if (k % 30 == 0 && leader) field->Cutin(3, *leader, 0, "");
    ++k;
  };
  for (int i = 0; i < 60; ++i) {
    busy();
    engine::Loop::Step(kStep);
  }
  double seconds = 0;
  int64_t frames = 0;
  int shown = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    busy();
    engine::Loop::Step(kStep);
    engine::DrawPass::DrawFrame(*renderer);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++frames;
    shown = field->effectLayer->shownCount();
  }
  state.counters["effects_frame_ms"] = seconds / static_cast<double>(frames) * 1e3;
  state.counters["effects_shown"] = shown;
  state.counters["cutin"] = field->skillCutin->anyVisible() ? 1 : 0;
}
BENCHMARK(BM_DrawnFrameWithEffects)->Unit(benchmark::kMillisecond)->Iterations(120);

// The special modes headless: raids (180 s each) and tier battles played back to back for an
// hour of game time; "speedup" is game time over wall time.
template <class Mode, class Start>
void PlayModeHour(benchmark::State& state, Start start) {
  World world;
  engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 27});
  double gameSeconds = 0, wallSeconds = 0;
  int fights = 0;
  for (auto _ : state) {
    const int frames = 60 * 60 * 60;
    auto begin = std::chrono::steady_clock::now();
    int frame = 0;
    while (frame < frames) {
      Mode mode;
      mode.SetRandom(world.random);
      mode.Install();
      mode.SetAutoBattle(true);
      if (!start(mode, world)) break;
      for (; frame < frames && !mode.isResultShown; ++frame) mode.Step(kStep);
      ++fights;
      mode.Uninstall();
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    gameSeconds += frame * static_cast<double>(kStep);
  }
  engine::Clock::UseSystemClock();
  state.counters["speedup"] = gameSeconds / wallSeconds;
  state.counters["fights"] = fights;
}

void BM_RaidHourHeadless(benchmark::State& state) {
  // A boss that does no harm, so each raid runs its full 180 s.
  PlayModeHour<RaidManager>(state, [](RaidManager& raid, World&) {
    for (auto& row : DatabaseStage::RaidData::RaidDataList) row->base_atk = 0;
    return raid.Begin(DateTime::UtcNow());
  });
}
BENCHMARK(BM_RaidHourHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TierHourHeadless(benchmark::State& state) {
  PlayModeHour<TierBattleManager>(state, [](TierBattleManager& tier, World& world) {
    // Each fight from the first tier, so every one has a battle to fight.
    world.records->_userInfo->user.userTier = 0;
    return tier.Begin();
  });
}
BENCHMARK(BM_TierHourHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

// A mode's field drawn offscreen at 1280x720 mid-fight.
template <class Field>
void DrawModeField(benchmark::State& state, const char* name) {
  World world;
  engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 27});
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("ModeCanvas", 0);
  ScreenBuilder::Make<Field>(canvas, name);
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int i = 0; i < 60 * 8; ++i) engine::Loop::Step(kStep);
  engine::DrawPass::DrawFrame(*renderer);
  DrawnFrames::Time(state, *renderer, kStep);
  engine::Clock::UseSystemClock();
}

void BM_RaidDrawnFrame(benchmark::State& state) {
  DrawModeField<Raid_TopCanvas>(state, "Raid_TopCanvas");
}
BENCHMARK(BM_RaidDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(120);

void BM_TierDrawnFrame(benchmark::State& state) {
  DrawModeField<TierBattle_TopCanvas>(state, "TierBattle_TopCanvas");
}
BENCHMARK(BM_TierDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

// The naval mini-game without pictures: an hour of stages, each started again as it ends.
void BM_NavalHourHeadless(benchmark::State& state) {
  World world;
  double gameSeconds = 0, wallSeconds = 0;
  int stages = 0, sunk = 0;
  for (auto _ : state) {
    NavalBattleManager naval;
    naval.Begin();
    naval.StageStart();
    const int frames = 60 * 60 * 60;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
      naval.Step(kStep);
      if (naval.isGameOver) naval.StageStart();
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += frames * static_cast<double>(kStep);
    stages = naval.naval.stagesStarted;
    sunk = naval.naval.enemiesSunk;
  }
  state.counters["naval_speedup"] = gameSeconds / wallSeconds;
  state.counters["navalStages"] = stages;
  state.counters["navalEnemiesSunk"] = sunk;
}
BENCHMARK(BM_NavalHourHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

// The naval field drawn offscreen at 1280x720 with both ships dueling and volleys in the air.
void BM_NavalDrawnFrame(benchmark::State& state) {
  World world;
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("NavalCanvas", 200);
  NavalBattleField* field = ScreenBuilder::Make<NavalBattleField>(canvas, "NavalBattleField");
  engine::Loop::Step(kStep);
  field->lobby->OnClickEnterStage();
  for (int i = 0; i < 600 && field->arrowsShown() < 6; ++i) engine::Loop::Step(kStep);
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::DrawPass::DrawFrame(*renderer);
  double seconds = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    engine::Loop::Step(kStep);
    // A stage that ended starts again, so every frame measured is one of a fight.
    if (field->battle().isGameOver) field->battle().StageStart();
    engine::DrawPass::DrawFrame(*renderer);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++frames;
  }
  state.counters["naval_drawn_frame_ms"] = seconds / static_cast<double>(frames) * 1e3;
}
BENCHMARK(BM_NavalDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

BENCHMARK_MAIN();
