#pragma once

#include "battle/rules/shared/E_StatusEffect.h"
#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class Image;
}  // namespace engine

// The status mark over the leader's card: a round badge with the mark of a heal or of a buff
// (attack, attack speed, damage reduction, move speed), shown while the card's mark lasts.
class UI_StatusMark : public engine::Component {
 public:
  engine::Image* imgRim = nullptr;
  engine::Image* imgMark = nullptr;

  void Build(ScreenBuilder& ui);
  // Shows the mark of the kind (the marks from heal up; any other kind the first, heal's), or
  // hides it for none.
  void Set(E_StatusEffect kind);
  E_StatusEffect shown() const { return shown_; }

 private:
  E_StatusEffect shown_ = E_StatusEffect::none;
};
