#pragma once

#include "data/E_InventoryItem.h"
#include "engine/Component.h"

class InventoryItemInfo;
class ScreenBuilder;
class UI_RewardItem;
namespace DatabaseStore {
class StoreData;
}
namespace engine {
class Image;
class Text;
}  // namespace engine

// One content line of a store product: the icon of one item and the amount
// of it that the product holds.
class UI_StoreProductContent : public engine::Component {
 public:
  E_InventoryItem type = E_InventoryItem::Dia;
  engine::Text* textCount = nullptr;
  engine::Image* imgIcon = nullptr;
  UI_RewardItem* item = nullptr;  // none: the amount goes into textCount

  void Build(ScreenBuilder& ui);
  // The amount of type in the product (the last one when it holds several).
  void RefreshCount(const DatabaseStore::StoreData& sd);
  void Set(const InventoryItemInfo& info);
};
