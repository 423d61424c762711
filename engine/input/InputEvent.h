#pragma once

#include <string>

#include "engine/Vec2.h"
#include "engine/input/KeyCode.h"

namespace engine {

// One raw input event waiting for the next frame: a pointer press, move or
// release at a screen point (pixels from the lower-left corner, y up), a key
// press, or typed text (UTF-8).
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, Key, Text };

  Type type = Type::PointerMove;
  Vec2 position;
  KeyCode key = KeyCode::None;
  bool repeat = false;  // a key held down long enough to repeat
  std::string text;
};

}  // namespace engine
