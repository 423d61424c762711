/*
 * Runs a stage battle without a display and gathers the result from the battle's report and the
 * player's record. Loading the scene creates the managers and fills the local pointers to them, so
 * it must come before the record, unlocks and stats are set up.
 */
#include "BalancePlay.h"

#include <memory>

#include "battle/rules/stage/StageBattle.h"
#include "data/DataSet.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "player/LimitationManager.h"
#include "player/QuestManager.h"
#include "player/StatusManager.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"

namespace {

constexpr const char* kSceneName = "BalancePlay";
constexpr float kStep = 1.0f / 60.0f;

// A new player on server 1 whose troop holds two cards, as the stage road starts.
void NewPlayer(UserInfoManager& records) {
  records._userInfo = std::make_unique<UserInfo>();
  records._userInfo->user.server = 1;
  records.nowServer = 1;
  UserInfo& info = *records._userInfo;
  info.inventory.cards.emplace_back(1, 1, 0);
  info.inventory.cards.emplace_back(4, 1, 0);
  // The slots name cards by the same numbers the inventory entries above were given.
  info.inventory.GetNowTroop().slots[0] = 1;
  info.inventory.GetNowTroop().slots[1] = 4;
}

}  // namespace

BalancePlay::Result BalancePlay::Run(double minutes, uint64_t seed) {
  UserInfoManager* records = nullptr;
  StatusManager* status = nullptr;
  LimitationManager* limits = nullptr;
  // The callback captures locals by reference, so the registry is cleared before Run returns.
  engine::SceneManager::Register(kSceneName, [&](engine::Scene&) {
    engine::GameObject* go = engine::GameObject::Create("Managers");
    records = go->AddComponent<UserInfoManager>();
    status = go->AddComponent<StatusManager>();
    go->AddComponent<QuestManager>();
    limits = go->AddComponent<LimitationManager>();
    // The table manager reports its tables loaded to the barrier.
    go->AddComponent<DataSet>();
    go->AddComponent<TableDataManager>();
  });
  engine::SceneManager::LoadScene(kSceneName);
  NewPlayer(*records);
  limits->Refresh();
  // Set after Refresh, so these values stand whatever it works out.
  limits->leaderSkill = true;
  limits->boss = true;
  status->UpdateStatus();

  Result result;
  {
    // Declared before the battle, so the random source outlives it; the block ends both before the
    // engine is reset.
    engine::Random::Source random(seed);
    StageBattle battle;
    battle.SetRandom(random);
    battle.Install();
    battle.SetAutoBoss(true);
    battle.SetAutoBattle(true);
    battle.Begin();
    // 60 seconds of 60 frames, matching kStep: 10 minutes make 36000 steps.
    const long frames = static_cast<long>(minutes * 60 * 60);
    for (long i = 0; i < frames; ++i) {
      battle.Step(kStep);
      if (!battle.isAutoBoss) battle.SetAutoBoss(true);
    }
    battle.Uninstall();
    result.stagesCleared = battle.report.stagesCleared;
    result.failures = battle.report.failures;
    result.kills = battle.report.kills;
  }
  // The record belongs to a manager in the scene, so it is read before the reset below.
  const UserInfo& info = *records->_userInfo;
  result.highestStage = info.user.highestStage;
  result.gold = info.user.goldCount.ToDouble();
  engine::Loop::Reset();
  engine::SceneManager::ClearRegistry();
  return result;
}
