/*
 * Lends out pictures for dropped items and takes them back. One list owns the objects, and two
 * more split them into idle and out on the field. A drop leaves the idle list through SpawnItem,
 * moves with TranslateX, and comes back through ReturnItem, which Step calls once its end has
 * played.
 */
#include "battle/rules/stage/DropManager.h"

#include <algorithm>

std::string DropManager::GetSprite(int itemIdx) {
  switch (itemIdx) {
    case 903:
      return "icon_dice";
    case 114:
      return "icon_stone_red";
    case 115:
      return "icon_stone_blue";
    case 116:
      return "icon_stone_green";
    case 901:
      return "icon_exp";
    case 102:
      return "icon_gold";
    case 113:
      return "icon_stone_purple";
    default:
      return "";
  }
}

float DropManager::GetLocalItemPosition(int itemIdx) const {
  return itemIdx >= 114 && itemIdx <= 116 ? settings.stoneIconOffsetY : 0.0f;
}

DroppedItem* DropManager::Take() {
  if (available_.empty()) {
    all_.push_back(std::make_unique<DroppedItem>());
    available_.push_back(all_.back().get());
  }
  DroppedItem* drop = available_.front();
  available_.erase(available_.begin());
  inBattle_.push_back(drop);
  return drop;
}

DroppedItem* DropManager::SpawnItem(const InventoryItemInfo& info, float x, float y) {
  DroppedItem* drop = Take();
  const std::string icon = GetSprite(info.idx);
  if (icon.empty()) {
    // Take has already listed the drop as out, so without this it would stay there with nothing to
    // show.
    ReturnItem(drop);
    return nullptr;
  }
  drop->Show(info, x, y, icon, GetLocalItemPosition(info.idx));
  return drop;
}

void DropManager::ReturnItem(DroppedItem* drop) {
  auto it = std::find(inBattle_.begin(), inBattle_.end(), drop);
  // A second return of the same drop stops here; otherwise it would be idle twice and could be
  // lent to two items.
  if (it == inBattle_.end()) return;
  inBattle_.erase(it);
  drop->active = false;
  drop->isDead = false;
  available_.push_back(drop);
}

void DropManager::ReturnAll() {
  while (!inBattle_.empty()) ReturnItem(inBattle_.back());
}

void DropManager::TranslateX(float amount, float timeScale) {
  for (DroppedItem* drop : inBattle_) drop->x += amount * timeScale;
}

void DropManager::Step(double now) {
  // Collected first, because ReturnItem erases from the list being walked.
  std::vector<DroppedItem*> done;
  for (DroppedItem* drop : inBattle_) {
    if (!drop->isDead && drop->x < settings.dropDeadXPos) drop->SetDead(now, settings.deadWait);
    if (drop->isDead && now >= drop->returnAt) done.push_back(drop);
  }
  for (DroppedItem* drop : done) ReturnItem(drop);
}
