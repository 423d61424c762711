#pragma once

#include "engine/Color.h"

namespace engine {

// The tints a control puts on its target graphic in each state; they
// multiply the graphic's own colour.
struct ColorBlock {
  Color normalColor = Color::White();
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);
  float colorMultiplier = 1;
};

}  // namespace engine
