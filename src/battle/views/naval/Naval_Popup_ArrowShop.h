#pragma once

#include "engine/Component.h"

class ScreenBuilder;

// The arrow shop panel of the naval lobby: drawn, with nothing to buy yet; the lobby's close
// button hides it.
class Naval_Popup_ArrowShop : public engine::Component {
 public:
  void Build(ScreenBuilder& ui);
};
