#pragma once

#include <string>

#include "core/InventoryItemInfo.h"

// One dropped item's picture on the field: where it fell, the icon it shows, and its end. It
// adds nothing to the record; the battle has paid the reward already. Out of the pool it is
// alive until it passes the dead line, then dying for a short while, then idle again.
class DroppedItem {
 public:
  InventoryItemInfo info;
  float x = 0;
  float y = 0;
  float baseX = 0;
  float baseY = 0;
  // The icon's place inside the drop, below its anchor for the stones.
  float iconOffsetY = 0;
  std::string icon;
  bool active = false;
  bool isDead = false;
  // Game time at which a dying drop goes back to the pool, and when it began to die.
  double returnAt = 0;
  double deadSince = 0;

  void Show(const InventoryItemInfo& item, float atX, float atY, const std::string& iconName,
            float offsetY);
  void SetDead(double now, float deadWait);
};
