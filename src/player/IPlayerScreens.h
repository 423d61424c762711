#pragma once

#include <vector>

#include "core/InventoryItemInfo.h"

// What the record's rules show on screen beside what the top bar and badges
// hear of the record's changes: the level-up popup and the skill bar. The
// navigation frame and popups implement it; each call does nothing while
// they are not loaded.
class IPlayerScreens {
 public:
  virtual ~IPlayerScreens() = default;
  // Currency displays and rank of the top bar.
  virtual void RefreshTopBar() = 0;
  virtual void RefreshExp(int value) = 0;
  virtual void RefreshAdBuff() = 0;
  virtual void ShowLevelUp(int oldLevel, int newLevel,
                           const std::vector<InventoryItemInfo>& rewards) = 0;
  // Plays the opening of the skill-bar card at this index.
  virtual void OpenSkillSlot(int index) = 0;
};
