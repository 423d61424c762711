/*
 * Fills a pooled drop afresh, wiping the end marks of its last use, and stamps the time at which
 * its end is over.
 */
#include "battle/rules/stage/DroppedItem.h"

void DroppedItem::Show(const InventoryItemInfo& item, float atX, float atY,
                       const std::string& iconName, float offsetY) {
  info = item;
  x = baseX = atX;
  y = baseY = atY;
  icon = iconName;
  iconOffsetY = offsetY;
  isDead = false;
  returnAt = 0;
  deadSince = 0;
  active = true;
}

void DroppedItem::SetDead(double now, float deadWait) {
  isDead = true;
  deadSince = now;
  returnAt = now + deadWait;
}
