#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/rules/stage/DropSettings.h"
#include "battle/rules/stage/DroppedItem.h"
#include "core/InventoryItemInfo.h"

// The field's pool of dropped item pictures: a kill's items appear where the enemy fell, scroll
// away with the march, end once past the dead line on the left and go back to the pool after
// their end has played. Drops are never destroyed; the pool grows to the most ever out at once.
class DropManager {
 public:
  DropSettings settings;

  // Shows one drop of info at (x, y); an item without a picture is taken and put back at once.
  // Returns the drop shown, or none.
  DroppedItem* SpawnItem(const InventoryItemInfo& info, float x, float y);
  void ReturnItem(DroppedItem* drop);
  void ReturnAll();
  // Moves every drop with the march: amount in world units, scaled by the game speed.
  void TranslateX(float amount, float timeScale);
  // Ends the drops past the dead line and returns those whose end has played.
  void Step(double now);

  // The icon of an item id, empty when it has none; the icon's height inside its drop.
  static std::string GetSprite(int itemIdx);
  float GetLocalItemPosition(int itemIdx) const;

  const std::vector<DroppedItem*>& inBattle() const { return inBattle_; }
  size_t poolSize() const { return all_.size(); }

 private:
  DroppedItem* Take();

  std::vector<std::unique_ptr<DroppedItem>> all_;
  std::vector<DroppedItem*> available_;
  std::vector<DroppedItem*> inBattle_;
};
