#include "support/Harness.h"

#include <atomic>
#include <unistd.h>

#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Loop.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/render/Screen.h"
#include "support/CatalogHooks.h"
#include "support/RecordedCalls.h"
#include "support/RecordedRuleCalls.h"

namespace test {

Harness::Harness() {
  static std::atomic<int> counter{0};
  dataDir_ = std::filesystem::temp_directory_path() /
             ("kingdoms-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dataDir_);
  std::filesystem::create_directories(dataDir_);
  engine::Files::SetPersistentDataPath(dataDir_);
  engine::Loop::Reset();
  // The openers the catalog installed went with the reset; an empty registry lets a test's
  // ScreenCatalog::RegisterAll put them back.
  CatalogHooks::Clear();
  engine::Random::Seed(12345);
  // Calls to neighbours a test did not build are recorded, not lost.
  RecordedCalls::Instance();
  RecordedRuleCalls::Instance();
  // A test that stopped halfway may have left its own clock or screen.
  engine::Clock::UseSystemClock();
  engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  engine::Log::SetStderrEnabled(false);
  sink_ = engine::Log::AddSink(
      [this](engine::LogLevel level, const std::string& text) { log_.push_back({level, text}); });
  engine::Device::SetUrlOpener([this](const std::string& url) { openedUrls_.push_back(url); });
}

Harness::~Harness() {
  engine::Loop::Reset();
  engine::SceneManager::ClearRegistry();
  CatalogHooks::Clear();
  engine::Log::RemoveSink(sink_);
  // Tests never launch a browser, not even after the harness is gone.
  engine::Device::SetUrlOpener([](const std::string&) {});
  engine::Log::SetStderrEnabled(true);
  engine::Clock::UseSystemClock();
  engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

engine::Scene& Harness::BuildScene(const std::string& name,
                                   std::function<void(engine::Scene&)> builder) {
  engine::SceneManager::Register(name, std::move(builder));
  engine::SceneManager::LoadScene(name);
  return *engine::SceneManager::activeScene();
}

void Harness::Step(int frames, double step) { engine::Loop::RunFrames(frames, step); }

bool Harness::StepUntil(const std::function<bool()>& condition, int maxFrames, double step) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    engine::Loop::Step(step);
  }
  return condition();
}

engine::GameObject* Harness::Find(const std::string& path) const {
  for (engine::Scene* scene : engine::SceneManager::loadedScenes())
    if (engine::GameObject* found = scene->Find(path)) return found;
  return nullptr;
}

bool Harness::LogContains(const std::string& text) const {
  for (const Line& line : log_)
    if (line.text.find(text) != std::string::npos) return true;
  return false;
}

int Harness::CountLog(engine::LogLevel level) const {
  int n = 0;
  for (const Line& line : log_)
    if (line.level == level) ++n;
  return n;
}

}  // namespace test
