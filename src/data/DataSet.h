#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

// The start-up barrier: five loaders (tables, shared resources, illustration atlases, tuning
// constants, sound clips) each set their own ready flag here, and the start-up scene and the
// stage battle wait until all five are set. It lives for the whole run; a second barrier that a
// later scene brings along destroys itself. Flags are only ever set, never cleared.
//
// A table load that fails does not set its flag; it records the failure here instead, so the
// start-up scene can show the error rather than a gauge that never fills.
class DataSet : public engine::Component {
 public:
  static constexpr int kFlagCount = 5;
  // The flags by writer.
  static constexpr int kTables = 0;
  static constexpr int kResources = 1;
  static constexpr int kIllustrations = 2;
  static constexpr int kTuning = 3;
  static constexpr int kSounds = 4;

  // The one barrier; null before the start-up scene created it (and after it was destroyed).
  static DataSet* Instance() { return instance_.get(); }

  // Sets a flag of the barrier; logs an error when there is no barrier or no such flag.
  static void SetLoaded(int flag);
  // Records that the data tables could not be loaded, with the first error's message.
  static void SetTableLoadFailed(const std::string& message);

  bool isInstanceAllLoaded() const;
  // The number of set flags, for the start-up gauge (count / 5).
  int LoadedCount() const;
  // Runs the action at once when all flags are set, else when the last one is.
  void SetOnLoad(std::function<void()> action);

  std::array<bool, kFlagCount> isInstanceLoaded{};
  std::vector<std::function<void()>> onLoadedAll;
  bool isTableLoadFailed = false;
  std::string tableLoadError;

 protected:
  void Awake() override;

 private:
  engine::Routine IEWaitAllLoaded();

  static inline engine::Handle<DataSet> instance_;
};
