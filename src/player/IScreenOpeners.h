#pragma once

#include <functional>
#include <vector>

#include "core/InventoryItemInfo.h"

// The screens above the frame that lower folders open: the top bar's menu, the lobby tabs, the
// skill bar's slot question, the first stage's greeting. Installed by the scene's composition
// root (SceneWiring); each opener builds its screen on first use.
class IScreenOpeners {
 public:
  virtual ~IScreenOpeners() = default;
  virtual void OpenRanking() = 0;
  virtual void OpenSetting() = 0;
  virtual void OpenBattlePass() = 0;
  // The weapon or the horse side of the equipment screen.
  virtual void OpenEquipment(bool isWeapon) = 0;
  // Switches the open profile to this tab; nothing while the profile is shut.
  virtual void OpenProfileTab(int tab) = 0;
  // The battle-mode lobby on this tab, opened first when shut.
  virtual void OpenBattleLobbyTab(int tab) = 0;
  virtual void OpenSweep() = 0;
  // The attendance days, shown without taking one.
  virtual void OpenAttendanceWithoutReward() = 0;
  // The collection on its compound tab.
  virtual void OpenCompoundTab() = 0;
  // The slot-opening question: its confirmation, then its close action.
  virtual void AskOpenSlot(std::function<void()> confirm, std::function<void()> close) = 0;
  // The greeting when the very first stage starts.
  virtual void GreetFirstStage() = 0;
  // The level-up popup, once made visible, shown with the levels and their rewards.
  virtual void ShowLevelUp(int oldLevel, int newLevel,
                           const std::vector<InventoryItemInfo>& rewards) = 0;
};
