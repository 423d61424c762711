#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace test {

// A headless test world: a fresh engine, no screens registered nor their hooks
// installed (CatalogHooks), a seeded random source, the system clock, the
// default screen size, a temporary data folder, the log captured, addresses the
// game opens recorded instead of launched, and a fixed frame step.
class Harness {
 public:
  static constexpr double kStep = 1.0 / 60.0;

  Harness();
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Registers a scene with this builder under the name and loads it at once.
  engine::Scene& BuildScene(const std::string& name, std::function<void(engine::Scene&)> builder);
  void Step(int frames = 1, double step = kStep);
  // Steps until the condition holds or the frame limit passes; true if held.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600, double step = kStep);
  engine::GameObject* Find(const std::string& path) const;

  const std::filesystem::path& dataDir() const { return dataDir_; }
  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  const std::vector<Line>& log() const { return log_; }
  bool LogContains(const std::string& text) const;
  int CountLog(engine::LogLevel level) const;
  void ClearLog() { log_.clear(); }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

 private:
  std::filesystem::path dataDir_;
  std::vector<Line> log_;
  std::vector<std::string> openedUrls_;
  int sink_ = 0;
};

}  // namespace test
