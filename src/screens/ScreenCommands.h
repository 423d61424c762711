#pragma once

#include <functional>

#include "player/IScreenOpeners.h"
#include "player/IScreenRefreshes.h"

// The screens' side of the scene commands: opens and redraws the screens that the frame, the
// battle and the growth screens reach upward. Holds no state (each screen group keeps its own),
// so one object serves every scene; each scene's composition root installs it when it builds.
class ScreenCommands : public IScreenOpeners, public IScreenRefreshes {
 public:
  static ScreenCommands& Get();
  // Installs Get() as the running scene's openers and refreshes.
  static void Install();

  void OpenRanking() override;
  void OpenSetting() override;
  void OpenBattlePass() override;
  void OpenEquipment(bool isWeapon) override;
  void OpenProfileTab(int tab) override;
  void OpenBattleLobbyTab(int tab) override;
  void OpenSweep() override;
  void OpenAttendanceWithoutReward() override;
  void OpenCompoundTab() override;
  void AskOpenSlot(std::function<void()> confirm, std::function<void()> close) override;
  void GreetFirstStage() override;
  void ShowLevelUp(int oldLevel, int newLevel,
                   const std::vector<InventoryItemInfo>& rewards) override;

  void ShowMainQuest() override;
  void RefreshTroopSlots() override;
  void RefreshSkillSlotLevels() override;
  void RefreshQuestPopup() override;
  void RefreshAdBuffButtons() override;
  void RefreshEquipmentMarks() override;
  bool PointMainQuestForMoment() override;
};
