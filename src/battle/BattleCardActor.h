#pragma once

#include "engine/Component.h"

class BattleCard;
class ScreenBuilder;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The picture of one battle card: a face in the card's attribute colour with its grade frame, a
// name plate and, for cards that have HP, a bar that shows the fraction left. Pooled by the
// field and bound to one card of the rules at a time; it only reads that card.
class BattleCardActor : public engine::Component {
 public:
  int cardId = 0;
  engine::Image* imgFace = nullptr;
  engine::Text* textName = nullptr;
  engine::GameObject* goHpBar = nullptr;
  engine::Image* imgHpFill = nullptr;

  void Build(ScreenBuilder& ui);
  // Shows the card at its place on the field (pixels from the field's centre).
  void Show(const BattleCard& card, float px, float py, float now);
};
