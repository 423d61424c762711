/*
 * Compares the current main-quest index with an ascending table of opening steps and sets the flag
 * of each step already reached. Refresh does this first and then calls RefreshUI, which passes the
 * flags to the icons, so the screen shows the new state. Both Refresh and OpenStep read the one
 * table, which keeps the step a reader names equal to the step that opens the feature.
 */
#include "player/LimitationManager.h"

#include <string>
#include <utility>

#include "engine/SceneManager.h"
#include "player/NeighbourServices.h"
#include "player/UserInfoManager.h"

using L = LimitationManager;

// The ascending order is a precondition of Refresh, which stops at the first step not yet reached;
// an entry out of order could stay shut.
const std::vector<L::Gate>& LimitationManager::Gates() {
  static const std::vector<Gate> gates = {
      {&L::training, 2},       {&L::boss, 3},
      {&L::troopFormation, 4}, {&L::levelUp, 5},
      {&L::growth, 6},         {&L::gachaWeapon, 8},
      {&L::equipWeapon, 9},    {&L::gachaHorse, 14},
      {&L::equipHorse, 15},    {&L::gachaCard, 17},
      {&L::collection, 18},    {&L::leaderSkill, 19},
      {&L::gachaTreasure, 30}, {&L::tierRewardOrBattle, 36},
      {&L::stamp, 38},         {&L::destructionBattle, 49},
      {&L::raid, 55},
  };
  return gates;
}

int LimitationManager::OpenStep(bool LimitationManager::*flag) {
  for (const Gate& gate : Gates())
    if (gate.flag == flag) return gate.step;
  return 0;
}

void LimitationManager::Awake() {
  instance_ = this;
}

// The check keeps a late destroy of an older component from clearing a newer instance.
void LimitationManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void LimitationManager::Refresh() {
  UserInfoManager* records = UserInfoManager::Instance();
  UserInfo* record = records ? records->userInfo() : nullptr;
  if (record && record->quest.mainQuest) {
    int idx = record->quest.mainQuest->idx;
    for (const Gate& gate : Gates()) {
      // At index 9 this sets training up to equipWeapon and stops at gachaHorse, whose step is 14.
      if (gate.step > idx) break;
      this->*gate.flag = true;
    }
  }
  // Runs even without a record or main quest, so the icons then show the flags as they stand.
  RefreshUI();
}

void LimitationManager::RefreshUI() {
  if (engine::SceneManager::activeSceneName() != "Stage_v1") return;
  IRulesScreens& screens = NeighbourServices::ruleScreens();
  const std::pair<const char*, bool> icons[] = {
      {"trainingIcon", training},      {"trainingIcon2", training},
      {"troopIcon", troopFormation},   {"troopIcon2", troopFormation},
      {"treasureIcon", gachaTreasure}, {"treasureIcon2", gachaTreasure},
      {"equipIcon", equipWeapon},      {"equipIcon2", equipWeapon},
      {"raidIcon", destructionBattle}, {"raidIcon2", destructionBattle},
      {"gachaIcon", gachaWeapon},      {"collectionIcon", collection},
  };
  for (const auto& [icon, isOn] : icons) screens.SetIconAvailable(icon, isOn);
  NeighbourServices::battle().RefreshBossIconLock();
  NeighbourServices::screens().RefreshExp(-1);
}
