/*
 * Picks an item's icon from one of two sources by its id, and its box picture by a fixed index
 * from 0 to 3.
 */
#include "app/InventoryItemIconLoader.h"

#include "app/IllustManager.h"

InventoryItemIconLoader::SpritePtr InventoryItemIconLoader::GetIcon(E_InventoryItem type) const {
  int id = static_cast<int>(type);
  if (id >= 200 && id <= 599) {
    IllustManager* illust = IllustManager::Instance();
    // Ids 200 to 599 never fall back to iiiSets, so without an IllustManager they give null.
    return illust ? illust->GetEquipmentSprite(type) : nullptr;
  }
  for (const InventoryItemIconSet& set : iiiSets)
    if (set.type == type) return set.defaultIcon;
  return nullptr;
}

int InventoryItemIconLoader::ItemBoxIndex(E_InventoryItem type) {
  switch (type) {
    case E_InventoryItem::Dia:
    case E_InventoryItem::BlueEnchantStone:
      return 3;
    case E_InventoryItem::EquipmentEnchantStone:
    case E_InventoryItem::RedEnchantStone:
      return 2;
    case E_InventoryItem::GreenEnchantStone:
    case E_InventoryItem::Exp:
      return 1;
    default:
      return 0;
  }
}

InventoryItemIconLoader::SpritePtr InventoryItemIconLoader::GetItemBox(E_InventoryItem type) const {
  size_t index = static_cast<size_t>(ItemBoxIndex(type));
  // A box list shorter than the index gives null instead of reading past its end.
  return index < itemIconBox.size() ? itemIconBox[index] : nullptr;
}
