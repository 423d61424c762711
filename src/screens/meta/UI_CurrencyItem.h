#pragma once

#include "data/E_InventoryItem.h"
#include "engine/Component.h"

class ScreenBuilder;
class UI_CurrencyCell;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// A currency counter of the store and the battle pass: the currency's icon,
// the amount held and, for diamonds and pearls, a plus button that opens
// the store through the top bar's gate.
class UI_CurrencyItem : public engine::Component {
 public:
  E_InventoryItem type = E_InventoryItem::Dia;
  engine::Text* textCount = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::GameObject* btnPlus = nullptr;

  void Build(ScreenBuilder& ui);
  void Set(E_InventoryItem kind);
  void Refresh();
  void OnClickAddBtn();

 private:
  UI_CurrencyCell* cell_ = nullptr;
};
