/*
 * Builds the battle world in a fixed order: tables are loaded first, the managers join the scene,
 * the record is filled in, and the stats are computed from the result. The destructor clears the
 * table cache again.
 */
#include "BattleBenchWorld.h"

#include <memory>

#include "data/AllTables.h"
#include "data/TableDataManager.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "player/CardInfo.h"
#include "player/LimitationManager.h"
#include "player/QuestManager.h"
#include "player/StatusManager.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"

BattleBenchWorld::BattleBenchWorld(
    const std::string& sceneName, const std::function<void(UserInfo&, LimitationManager&)>& setUp) {
  engine::Files::SetResourcesPath(KINGDOMS_ASSETS);
  Tabrel::QX::TableSetCache::Clear();
  for (const AllTables::Entry& table : AllTables::List()) table.load(true);
  harness.BuildScene(sceneName, [this](engine::Scene&) {
    engine::GameObject* go = engine::GameObject::Create("Managers");
    records = go->AddComponent<UserInfoManager>();
    status = go->AddComponent<StatusManager>();
    go->AddComponent<QuestManager>();
    limits = go->AddComponent<LimitationManager>();
    go->AddComponent<TableDataManager>();
  });
  records->_userInfo = std::make_unique<UserInfo>();
  records->_userInfo->user.server = 1;
  records->nowServer = 1;
  UserInfo& info = *records->_userInfo;
  info.inventory.cards.emplace_back(1, 1, 0);
  info.inventory.cards.emplace_back(4, 1, 0);
  // The slots name the two cards just added by their first constructor argument, 1 and 4.
  info.inventory.GetNowTroop().slots[0] = 1;
  info.inventory.GetNowTroop().slots[1] = 4;
  limits->Refresh();
  // Forced on after Refresh, but before setUp, which can still turn it off.
  limits->leaderSkill = true;
  if (setUp) setUp(info, *limits);
  status->UpdateStatus();
  // Seeded last, so random draws made during the set-up do not shift the benchmark's sequence.
  engine::Random::Seed(1);
}

BattleBenchWorld::~BattleBenchWorld() { Tabrel::QX::TableSetCache::Clear(); }
