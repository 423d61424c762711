#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "data/E_InventoryItem.h"

namespace engine {
class Sprite;
}

// The icon and the box frame of any item id: equipment pictures for the
// equipment range, the default icon sets for everything else, and one of four
// box frames by the item's kind. Its sprites are scene values.
class InventoryItemIconLoader : public Singleton<InventoryItemIconLoader> {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  struct InventoryItemIconSet {
    E_InventoryItem type = E_InventoryItem::NONE;
    SpritePtr defaultIcon;
  };

  std::vector<InventoryItemIconSet> iiiSets;
  std::vector<SpritePtr> itemIconBox;  // four frames
  std::vector<SpritePtr> itemIconLight;
  SpritePtr miniWeapon;
  SpritePtr miniHorse;

  // Ids 200 to 599: the equipment picture (none when the atlas lacks it);
  // other ids: the first icon set's default icon of the id, or none.
  SpritePtr GetIcon(E_InventoryItem type) const;
  // Dia and blue stones frame 3, equipment and red stones 2, green stones
  // and experience 1, everything else 0.
  SpritePtr GetItemBox(E_InventoryItem type) const;
  static int ItemBoxIndex(E_InventoryItem type);
};
