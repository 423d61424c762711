#pragma once

#include <vector>

#include "core/InventoryItemInfo.h"

// Registers the growth and quest screens (training and stamps, quests and
// the main-quest widgets, level-up, profile, card compound): their entries
// in the screen registry, how the popup manager opens them and what the
// scene's commands ask of them.
class GrowthScreens {
 public:
  static void Register();
  // Fills the top bar's main-quest widget, made on first use.
  static void ShowMainQuest();
  // The open profile switched to this tab; nothing while it is shut.
  static void OpenProfileTab(int tab);
  // The quest screen's list, when it is open.
  static void RefreshQuestPopup();
  // The level-up popup shown with the levels and their rewards.
  static void ShowLevelUp(int oldLevel, int newLevel,
                          const std::vector<InventoryItemInfo>& rewards);
};
