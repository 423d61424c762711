#include "ui/ScreenHost.h"

#include <vector>

#include "app/SampleRecord.h"
#include "data/DataSet.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Object.h"
#include "player/LimitationManager.h"
#include "player/QuestManager.h"
#include "player/StatusManager.h"
#include "player/UserInfoManager.h"
#include "ui/UiLoaders.h"

namespace {

std::vector<ScreenHost::SetUp>& SetUps() {
  static std::vector<ScreenHost::SetUp> setUps;
  return setUps;
}

engine::Handle<engine::GameObject>& Managers() {
  static engine::Handle<engine::GameObject> managers;
  return managers;
}

}  // namespace

void ScreenHost::AddSetUp(SetUp setUp) {
  SetUps().push_back(std::move(setUp));
}

void ScreenHost::ClearSetUps() {
  SetUps().clear();
}

engine::GameObject* ScreenHost::managers() {
  return Managers().get();
}

bool ScreenHost::Start(bool keep, std::string& error) {
  engine::GameObject* object = engine::GameObject::Create("Managers");
  if (keep) engine::GameObject::DontDestroyOnLoad(object);
  Managers() = object;
  // The barrier first: the loaders report to it as they wake.
  DataSet* barrier = object->AddComponent<DataSet>();
  object->AddComponent<TableDataManager>();
  if (barrier->isTableLoadFailed) {
    error = "the data tables could not be loaded: " + barrier->tableLoadError;
    return false;
  }
  auto* records = object->AddComponent<UserInfoManager>();
  object->AddComponent<StatusManager>();
  auto* quests = object->AddComponent<QuestManager>();
  auto* limits = object->AddComponent<LimitationManager>();
  UiLoaders::Create(object);
  if (!SampleRecord::Make(*records, *quests, error)) return false;
  limits->Refresh();
  for (const SetUp& setUp : SetUps()) setUp(object);
  // The barrier moves its object over scene loads, so an object not kept
  // must go now: the game's start-up would otherwise take it for its own
  // managers and wait for loaders that were never made.
  if (!keep) {
    engine::GameObject::Destroy(object);
    engine::Lifecycle::FlushDestroyed();
  }
  return true;
}
