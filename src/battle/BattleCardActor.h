#pragma once

#include "engine/Component.h"

class BattleCard;
class ScreenBuilder;
class UI_CardFace;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The picture of one battle card: the card's face (grade frame, portrait, attribute gem, nation
// badge, name plate) and, for cards that have HP, a bar over it with the fraction left; the camp
// is a fortress plate. It leans forward while the card attacks and greys out once dead. Pooled
// by the field and bound to one card of the rules at a time; it only reads that card.
class BattleCardActor : public engine::Component {
 public:
  int cardId = 0;
  UI_CardFace* face = nullptr;
  engine::Image* imgFace = nullptr;
  engine::Text* textName = nullptr;
  engine::GameObject* goHpBar = nullptr;
  engine::Image* imgHpFill = nullptr;
  engine::Text* textRole = nullptr;

  void Build(ScreenBuilder& ui);
  // Shows the card at its place on the field (pixels from the field's centre).
  void Show(const BattleCard& card, float px, float py, float now);
  // The card swung or fired: it leans forward for a moment.
  void Attacked(float now) { attackAt_ = now; }

 private:
  int shownId_ = -1;
  int shownIdx_ = -1;
  float attackAt_ = -10;
};
