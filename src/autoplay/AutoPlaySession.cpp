/*
 * Plays the game for a set span of game time in fixed steps and reports where the player ended.
 * Run seeds the random source and sets the clock before it creates the AutoPlayer, then repeats:
 * let the back end settle, step the engine, sample a minute if one is due, take a picture if one
 * is due. After the loop it fills the report, requests the quit, and then prints and writes the
 * result. WaitForBackend remembers a slow back end in backendBehind_, which Run clears before its
 * loop.
 */
#include "autoplay/AutoPlaySession.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/DrawnTextsFile.h"
#include "app/LaunchOptions.h"
#include "autoplay/AutoPlayReport.h"

#include <vector>
#include "autoplay/AutoPlayer.h"
#include "core/DateTime.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/QuitSignal.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/Display.h"
#include "services/BackendTransport.h"
#include "services/FirebaseManager.h"

namespace {

// Zero padding keeps the names in picture order when sorted as text: index 7 gives
// frame_00007.png.
std::string FramePath(const std::string& dir, int index) {
  char name[32];
  std::snprintf(name, sizeof name, "frame_%05d.png", index);
  return (std::filesystem::path(dir) / name).string();
}

}  // namespace

bool AutoPlaySession::backendBehind_ = false;

bool AutoPlaySession::WaitForBackend() {
  if (!FirebaseManager::Exists()) return true;
  FirebaseManager* client = FirebaseManager::Instance();
  if (!client->app) return true;
  BackendTransport& transport = client->app->transport();
  // Once the patience has run out, later calls only poll with a zero wait, so a silent back end
  // costs the full wait once and not on every frame. The first idle answer clears the flag and
  // full waits resume.
  if (backendBehind_) {
    backendBehind_ = !transport.WaitIdleFor(std::chrono::milliseconds(0));
    return !backendBehind_;
  }
  // In slices, so a quit signal is not kept waiting.
  constexpr std::chrono::milliseconds kSlice{50};
  // The deadline uses real time, since game time does not advance while this loop waits.
  auto deadline = std::chrono::steady_clock::now() + kBackendPatience;
  while (!transport.WaitIdleFor(kSlice)) {
    if (engine::QuitSignal::received()) return false;
    if (std::chrono::steady_clock::now() >= deadline) {
      engine::Log::Warning("the back end has not answered for " +
                           std::to_string(kBackendPatience.count()) +
                           " ms; playing on without waiting for it");
      backendBehind_ = true;
      return false;
    }
  }
  return true;
}

int AutoPlaySession::Run(const LaunchOptions& options, engine::Display& display) {
  auto wallStart = std::chrono::steady_clock::now();
  uint64_t seed = options.seed.value_or(kDefaultSeed);
  engine::Random::Seed(seed);
  if (options.clock) {
    engine::Clock::TimePoint start = std::chrono::time_point_cast<engine::Clock::TimePoint::duration>(
        DateTime::ParseIso(*options.clock)->time);
    // The clock reads the start plus the game time played, so it does not depend on the speed of
    // the machine: a start of 10:00:00 and 90 s played give 10:01:30. The start is captured by
    // value because the function outlives this block.
    engine::Clock::SetSource([start] {
      auto elapsed = std::chrono::duration<double>(engine::Time::timeAsDouble());
      return start + std::chrono::duration_cast<engine::Clock::TimePoint::duration>(elapsed);
    });
  }
  engine::GameObject* holder = engine::GameObject::Create("AutoPlayer");
  // Keeps the player alive when the game changes scenes.
  engine::GameObject::DontDestroyOnLoad(holder);
  AutoPlayer* player = holder->AddComponent<AutoPlayer>();
  player->Configure(seed);
  player->SetSpending(!options.noSpend);

  int status = 0;
  std::string error;
  if (options.screenshotDir) {
    std::error_code ec;
    std::filesystem::create_directories(*options.screenshotDir, ec);
  }
  // Adding 0.5 before the cast rounds to the nearest step; a quotient of 35999.9999 would
  // otherwise be cut to 35999.
  const long long frames = static_cast<long long>(options.minutes * 60 / kStep + 0.5);
  double nextPicture = 0;
  int picture = 0;
  std::vector<AutoPlayReport::Minute> minutes;
  backendBehind_ = false;
  for (long long frame = 0;
       frame < frames && !engine::Device::quitRequested() && !engine::QuitSignal::received();
       ++frame) {
    // The result is not needed: the step runs either way, and the loop condition sees a quit
    // signal before the next frame.
    WaitForBackend();
    engine::Loop::Step(kStep);
    // The list's size serves as the minute counter: with two entries held, the next is due at 60 x
    // 3 = 180 s.
    if (engine::Time::timeAsDouble() >= 60.0 * static_cast<double>(minutes.size() + 1)) {
      AutoPlayReport::Minute m = AutoPlayReport::Sample(static_cast<int>(minutes.size()) + 1);
      std::fprintf(stderr, "minute %d: stage %d, level %d, main quest %d, gold %s, attack power %s\n",
                   m.minute, m.stage, m.level, m.mainQuestStep, m.gold.c_str(),
                   m.attackPower.c_str());
      minutes.push_back(m);
    }
    if (options.screenshotEvery && engine::Time::timeAsDouble() >= nextPicture) {
      std::string path = FramePath(*options.screenshotDir, picture++);
      // A failed picture sets the exit status to 1, but play goes on.
      if (!display.SaveScreenshot(path, error)) {
        std::fprintf(stderr, "kingdoms: %s\n", error.c_str());
        status = 1;
      }
      if (options.texts && !DrawnTextsFile::Write(DrawnTextsFile::BesidePicture(path), error)) {
        std::fprintf(stderr, "kingdoms: %s\n", error.c_str());
        status = 1;
      }
      // Adding to the due time, not to the current time, keeps small delays from piling up: an
      // interval of 30 s gives 0, 30, 60.
      nextPicture += *options.screenshotEvery;
    }
  }

  AutoPlayReport report;
  report.scene = engine::SceneManager::activeSceneName();
  report.frames = engine::Time::frameCount();
  report.gameSeconds = engine::Time::timeAsDouble();
  report.screens = player->screens();
  report.ReadRecord();
  report.ReadBattle();
  report.minutes = minutes;
  // The clean quit: the record's final save runs here.
  engine::Device::RequestQuit();
  // Taken after the quit request, so the wall time includes the final save.
  report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart)
                           .count();
  // Printing comes before the file is tried, so a failed write still leaves the report on standard
  // output.
  std::printf("%s\n", report.ToJson().dump(2).c_str());
  if (options.report && !report.Write(*options.report, error)) {
    std::fprintf(stderr, "kingdoms: %s\n", error.c_str());
    status = 1;
  }
  return status;
}
