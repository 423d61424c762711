#pragma once

#include "engine/Component.h"

class ScreenBuilder;
class UI_CardFace;
namespace engine {
class Image;
class Text;
}  // namespace engine

// A duel statistics row: a card with its damage dealt and taken as two bars up to `maxWidth`.
// Drawn only; nothing fills it yet.
class Pvp_Popup_StatisticsCardItem : public engine::Component {
 public:
  UI_CardFace* card = nullptr;
  engine::Image* imgAttack = nullptr;
  engine::Image* imgDamaged = nullptr;
  engine::Text* textAttack = nullptr;
  engine::Text* textDamaged = nullptr;
  float maxWidth = 600;

  void Build(ScreenBuilder& ui);
};
