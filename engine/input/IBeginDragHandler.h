#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// Told when a drag starts: the nearest drag handler above the pressed object takes it.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
