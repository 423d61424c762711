/*
 * Collects ready flags from the static setters and releases waiting callbacks once all are set.
 * Awake claims the single instance and starts a routine that checks the flags frame by frame, then
 * runs the queue. Until Awake has run, the setters only log an error and the report is lost.
 */
#include "data/DataSet.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

void DataSet::SetLoaded(int flag) {
  DataSet* barrier = Instance();
  if (!barrier) {
    engine::Log::Error("DataSet: no barrier exists to take flag " + std::to_string(flag));
    return;
  }
  if (flag < 0 || flag >= kFlagCount) {
    engine::Log::Error("DataSet: there is no flag " + std::to_string(flag));
    return;
  }
  barrier->isInstanceLoaded[flag] = true;
}

void DataSet::SetTableLoadFailed(const std::string& message) {
  DataSet* barrier = Instance();
  if (!barrier) {
    engine::Log::Error("DataSet: no barrier exists to take the table failure: " + message);
    return;
  }
  if (barrier->isTableLoadFailed) return;  // the first failure is the one to show
  barrier->isTableLoadFailed = true;
  barrier->tableLoadError = message;
}

bool DataSet::isInstanceAllLoaded() const {
  return LoadedCount() == kFlagCount;
}

int DataSet::LoadedCount() const {
  int count = 0;
  for (bool loaded : isInstanceLoaded)
    if (loaded) ++count;
  return count;
}

void DataSet::SetOnLoad(std::function<void()> action) {
  if (!action) return;
  // Between the last flag and the routine's next check, a new action runs here at once, ahead of
  // those still queued.
  if (isInstanceAllLoaded()) {
    action();
    return;
  }
  onLoadedAll.push_back(std::move(action));
}

void DataSet::Awake() {
  if (instance_ && instance_.get() != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  isInstanceLoaded.fill(false);
  StartRoutine(IEWaitAllLoaded());
}

engine::Routine DataSet::IEWaitAllLoaded() {
  while (!isInstanceAllLoaded()) co_await engine::NextFrame{};
  // Callbacks may add callbacks (they then run at once), so run a copy.
  std::vector<std::function<void()>> callbacks = std::move(onLoadedAll);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  onLoadedAll.clear();
  for (auto& callback : callbacks) callback();
}
