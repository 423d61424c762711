#pragma once

#include <string>
#include <vector>

#include "core/InventoryItemInfo.h"

// What the quest, unlock and timed-buff rules show on screen (the navigation frame, the quest
// screen and the reward popup implement it). Each call does nothing while its screen is absent.
class IRulesScreens {
 public:
  virtual ~IRulesScreens() = default;
  // Re-evaluates the tutorial arrow for the current main quest.
  virtual void SetTutorial() = 0;
  // Fills the top bar's main-quest widget from the current main quest.
  virtual void RefreshMainQuest() = 0;
  // Hides that widget (no further main quest).
  virtual void HideMainQuest() = 0;
  // Rebuilds the quest screen's list, when the quest screen is showing.
  virtual void RefreshQuestPopup() = 0;
  // Opens the quest screen.
  virtual void ShowQuestPopup() = 0;
  virtual void ShowReward(const std::vector<InventoryItemInfo>& items, int titleTextIdx) = 0;
  // Closes the top bar's buff indicator, when it is shown and active.
  virtual void CloseBuffBox() = 0;
  // The open or locked look of a top-bar menu icon, named as the top bar names it
  // ("trainingIcon", "troopIcon2", ...).
  virtual void SetIconAvailable(const std::string& icon, bool isOn) = 0;
};
