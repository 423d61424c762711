#pragma once

#include <memory>

#include "core/BigInteger.h"
#include "data/E_Grade.h"
#include "data/E_InventoryItem.h"
#include "engine/Component.h"

class ScreenBuilder;
class UI_CardFace;
namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

// One item stack as a cell: the item's picture in the box frame of its kind
// (weapons and horses in the background of their grade), its count in
// big-number text under the box or inside it, and hero cards (ids 1001 and
// up) as small card faces. An item without a picture shows the gold icon.
class UI_ItemCell : public engine::Component {
 public:
  engine::Image* imgInnerBox = nullptr;
  engine::Image* imgInner = nullptr;
  engine::Text* textCount = nullptr;
  engine::Text* textInnerCount = nullptr;
  UI_CardFace* card = nullptr;

  void Build(ScreenBuilder& ui);

  // Shows a stack; equipmentGrade picks a weapon's or horse's background.
  void SetItem(E_InventoryItem item, const BigInteger& count,
               E_Grade equipmentGrade = E_Grade::normal);
  // Where the count goes: under the box (the default) or inside it.
  void SetCountInside(bool inside);
  // Hides both counts.
  void SetCountHidden(bool hidden);

  E_InventoryItem item() const { return item_; }

  // The picture of an item and its box frame, as every item widget shows them.
  static std::shared_ptr<const engine::Sprite> IconOf(E_InventoryItem item);
  static std::shared_ptr<const engine::Sprite> BoxOf(E_InventoryItem item, E_Grade equipmentGrade);
  static bool IsCard(E_InventoryItem item);

 private:
  void ShowCount();

  E_InventoryItem item_ = E_InventoryItem::NONE;
  bool inside_ = false;
  bool hidden_ = false;
};
