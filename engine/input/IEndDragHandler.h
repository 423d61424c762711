#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// Told when the pointer is released after a drag.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
