/*
 * Prepares an offscreen stage in the constructor, times screen openings on it and takes it down in
 * the destructor. Open runs the registry's opening through Time, which ends by calling Clear, so
 * the next opening starts from a reloaded scene. Check ready() before timing, because Time
 * dereferences the renderer and that is null when its creation failed.
 */
#include "ScreenBench.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SdlRenderer.h"
#include "screens/ScreenCatalog.h"
#include "ui/ScreenHost.h"
#include "ui/ScreenRegistry.h"
#include "ui/UiArt.h"

ScreenBench::ScreenBench(benchmark::State& state, const std::string& sceneName)
    : state_(state), scene_(sceneName) {
  engine::Log::SetStderrEnabled(false);
  engine::Loop::Reset();
  std::string error;
  renderer_ = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
  if (!renderer_) {
    state_.SkipWithError(error.c_str());
    return;
  }
  std::string folder = (std::filesystem::temp_directory_path() / "kingdoms-bench-XXXXXX").string();
  // mkdtemp replaces the trailing X characters in place, so folder holds the real path afterwards.
  if (!mkdtemp(folder.data())) {
    state_.SkipWithError("cannot make a data folder");
    return;
  }
  // Stored only once the folder exists; the destructor takes an empty folder_ to mean there is
  // nothing to remove.
  folder_ = folder;
  engine::Files::SetPersistentDataPath(folder_);
  engine::Files::SetResourcesPath(KINGDOMS_ASSETS);
  UiArt::Install();
  ScreenCatalog::RegisterAll();
  engine::SceneManager::Register(scene_, [](engine::Scene&) {});
  engine::SceneManager::LoadScene(scene_);
  if (!ScreenHost::Start(true, error)) {
    state_.SkipWithError(error.c_str());
    return;
  }
  ready_ = true;
}

ScreenBench::~ScreenBench() {
  renderer_.reset();
  engine::Loop::Reset();
  Tabrel::QX::TableSetCache::Clear();
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

std::optional<double> ScreenBench::Open(const std::string& name) {
  ScreenRegistry::Opened opened;
  double ms = Time([&] { opened = ScreenRegistry::Open(name); });
  // By now Time has stepped, drawn and cleared the scene, even if the screen failed to open.
  if (!opened.ok) {
    state_.SkipWithError(opened.error.c_str());
    return std::nullopt;
  }
  return ms;
}

double ScreenBench::Time(const std::function<void()>& open) {
  auto start = std::chrono::steady_clock::now();
  open();
  engine::Loop::Step();
  engine::DrawPass::DrawFrame(*renderer_);
  double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // Manual time is given in seconds: 25 ms is passed as 0.025.
  state_.SetIterationTime(ms / 1000);
  state_.PauseTiming();
  Clear();
  state_.ResumeTiming();
  return ms;
}

void ScreenBench::Clear() {
  engine::SceneManager::LoadScene(scene_);
  engine::Loop::Step();
}

// Takes a copy, so sorting leaves the caller's order alone. Four samples give index 2, the third
// smallest.
double ScreenBench::Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}
