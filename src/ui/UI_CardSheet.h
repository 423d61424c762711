#pragma once

#include <vector>

#include "engine/Component.h"

class ScreenBuilder;
class UI_CardFace;
class UI_CurrencyCell;
class UI_ItemCell;
namespace engine {
class Text;
}

// The shared widgets side by side: a card face of every grade, attribute and
// nation, item cells of every kind, and currency cells. For looking at the
// look, and for the all-screens test.
class UI_CardSheet : public engine::Component {
 public:
  engine::Text* textTitle = nullptr;
  std::vector<UI_CardFace*> cards;
  std::vector<UI_ItemCell*> items;
  std::vector<UI_CurrencyCell*> currencies;

  void Build(ScreenBuilder& ui);
  // Fills the widgets from the player's record when one is loaded (the
  // sample record), else with cards, items and amounts of its own.
  void ShowSamples();

 private:
  void ShowRecord();
};
