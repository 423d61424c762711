#pragma once

#include "engine/Vec2.h"

namespace engine {

class GameObject;

// What a pointer handler learns about the pointer. Positions are screen
// pixels from the lower-left corner, y up; the objects are valid during the
// call only.
struct PointerEventData {
  Vec2 position;
  // Movement since the previous pointer event.
  Vec2 delta;
  Vec2 pressPosition;
  // The object under the pointer (the owner of the topmost hit graphic).
  GameObject* pointerCurrentRaycast = nullptr;
  // The object that took the press, and the one that takes the drag.
  GameObject* pointerPress = nullptr;
  GameObject* pointerDrag = nullptr;
  bool dragging = false;
  bool eligibleForClick = false;
  // A drag starts only once the pointer has moved the drag threshold away
  // from the press; a handler of the potential drag may switch that off.
  bool useDragThreshold = true;
};

}  // namespace engine
