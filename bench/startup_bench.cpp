// How fast the game starts, headless:
// - ms_to_title: a fresh engine, the start-up scene built (every table read
//   from the shipped files) and its first frame drawn offscreen;
// - ms_to_stage: a returning player with a save, from the first frame to the
//   stage scene, the slot pressed through the input path;
// - process_ms: `kingdoms --headless --frames 1` as a whole process (the
//   target here is under 400 ms, aiming for 200);
// - stage_frame_ms: one drawn frame of "Stage_v1" with a question open.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "autoplay/AutoPlaySession.h"
#include "autoplay/AutoPlayer.h"
#include "data/TableReset.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Question.h"
#include "frame/Scene_Intro.h"
#include "frame/UI_ServerSelectBtn.h"
#include "player/UserInfoManager.h"
#include "screens/GameScenes.h"
#include "ui/UiArt.h"

namespace {

using Clock = std::chrono::steady_clock;
using State = Scene_Intro::E_IntroState;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The folder name is fixed, so whatever an earlier run left there is deleted first. An old save
// would otherwise turn a new player's start into a returning one.
std::filesystem::path FreshDataDir(const char* name) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// One turn of the game without drawing. Input is handled before the step, and the step is a fixed
// 1/60 s whatever the real time taken, so 600 calls are ten seconds of game time.
void Frame() {
  AutoPlaySession::WaitForBackend();
  engine::EventSystem::Process();
  engine::Loop::Step(1.0 / 60.0);
}

Scene_Intro* Intro() {
  return engine::FindObjectOfType<Scene_Intro>(true);
}

// The condition is tested before each step, so one that already holds costs no frames. The test
// after the loop lets a condition met by the very last frame still count as success.
bool StepUntil(bool (*done)(), int frames) {
  for (int i = 0; i < frames && !done(); ++i) Frame();
  return done();
}

bool AtSlots() {
  return Intro() && Intro()->nowState == State::waitForServer;
}
bool InStage() {
  return engine::SceneManager::activeSceneName() == "Stage_v1";
}

// Holds the display open for a whole benchmark while Start rebuilds the game in it, so opening the
// display and installing the art are not part of a timed start. The destructor resets the engine
// first, while the display is still open.
class Headless {
 public:
  Headless() {
    engine::Log::SetStderrEnabled(false);
    engine::Files::SetResourcesPath(KINGDOMS_ASSETS_DIR);
    engine::Display::Settings settings;
    settings.headless = true;
    settings.maxFramesPerSecond = 0;
    std::string error;
    if (!display.Open(settings, error)) std::abort();
    UiArt::Install();
  }
  ~Headless() {
    engine::Loop::Reset();
    display.Close();
  }
  // A cold start: no tables in memory, the scenes registered again.
  void Start(const std::filesystem::path& dataDir) {
    // The old scene goes before the tables are unloaded, and the data path and scenes are set
    // before LoadScene, which looks the scene up by its registered name.
    engine::Loop::Reset();
    test::UnloadAllTables();
    engine::Files::SetPersistentDataPath(dataDir);
    GameScenes::Register();
    engine::SceneManager::LoadScene("Intro_v1");
  }
  engine::Display display;
};

void BM_ToTitle(benchmark::State& state) {
  Headless game;
  std::filesystem::path dir = FreshDataDir("kingdoms-bench-title");
  double total = 0;
  for (auto _ : state) {
    auto begin = Clock::now();
    game.Start(dir);
    Frame();
    game.display.DrawFrame();
    total += Ms(Clock::now() - begin);
  }
  state.counters["ms_to_title"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ToTitle)->Unit(benchmark::kMillisecond)->Iterations(10);

// A returning player: one run through the new-player path leaves a save
// with experience in slot 1.
void MakeReturningPlayer(Headless& game, const std::filesystem::path& dir) {
  game.Start(dir);
  engine::GameObject* holder = engine::GameObject::Create("AutoPlayer");
  // The run crosses from the intro to the stage scene, and a scene load would otherwise destroy
  // the holder and stop the automatic player halfway.
  engine::GameObject::DontDestroyOnLoad(holder);
  holder->AddComponent<AutoPlayer>()->Configure(1);
  // 60 * 120 is 7200 frames of 1/60 s, a limit of two minutes of game time.
  if (!StepUntil(InStage, 60 * 120)) std::abort();
  UserInfoManager::user()->totalExp = BigInteger(1000);
  // The record has to be on disk, because the next Start resets the engine and only the files in
  // the data folder carry over.
  UserInfoManager::SaveNow();
}

void BM_ToStageWithASave(benchmark::State& state) {
  Headless game;
  std::filesystem::path dir = FreshDataDir("kingdoms-bench-stage");
  MakeReturningPlayer(game, dir);
  double total = 0;
  double frames = 0;
  for (auto _ : state) {
    auto begin = Clock::now();
    game.Start(dir);
    // Read after Start, so frames_to_stage covers the steps from the first frame to the stage and
    // not any count from earlier rounds.
    int64_t first = engine::Time::frameCount();
    if (!StepUntil(AtSlots, 600)) std::abort();
    // Brings the layout up to date first, since the press below is aimed at the button's computed
    // position.
    engine::Canvas::ForceUpdateCanvases();
    engine::Vec2 at;
    AutoPlayer::ScreenPosition(Intro()->serverSelectBtns[0]->gameObject(), at);
    // Both halves of the press are queued before the next Frame, whose event processing handles
    // them ahead of its step.
    engine::Input::InjectPointerDown(at.x, at.y);
    engine::Input::InjectPointerUp(at.x, at.y);
    if (!StepUntil(InStage, 600)) std::abort();
    game.display.DrawFrame();
    total += Ms(Clock::now() - begin);
    frames += static_cast<double>(engine::Time::frameCount() - first);
  }
  state.counters["ms_to_stage"] = total / static_cast<double>(state.iterations());
  state.counters["frames_to_stage"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ToStageWithASave)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StageFrameWithAQuestion(benchmark::State& state) {
  Headless game;
  std::filesystem::path dir = FreshDataDir("kingdoms-bench-frame");
  MakeReturningPlayer(game, dir);
  Frame();
  Popup_Question* question = PopupManager::question();
  if (question) {
    question->gameObject()->SetActive(true);
    question->Show(90021, nullptr, nullptr, nullptr);
  }
  // The opened question gets one engine step before the timing. The loop below only draws, so game
  // time stands still and the same scene is measured in each round.
  Frame();
  double total = 0;
  for (auto _ : state) {
    auto begin = Clock::now();
    game.display.DrawFrame();
    total += Ms(Clock::now() - begin);
  }
  state.counters["stage_frame_ms"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StageFrameWithAQuestion)->Unit(benchmark::kMillisecond);

void BM_WholeProcess(benchmark::State& state) {
  std::filesystem::path dir = FreshDataDir("kingdoms-bench-process");
  std::string command = std::string(KINGDOMS_GAME_BINARY) + " --headless --frames 1 --data-dir " +
                        dir.string() + " > /dev/null 2>&1";
  double total = 0;
  for (auto _ : state) {
    auto begin = Clock::now();
    // A failed run ends the benchmark, so its time cannot enter the average. The child's processor
    // time is not charged to this process, so process_ms comes from the steady clock around the
    // call, the shell's own start included.
    if (std::system(command.c_str()) != 0) std::abort();
    total += Ms(Clock::now() - begin);
  }
  state.counters["process_ms"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeProcess)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
