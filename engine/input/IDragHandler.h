#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// Receives every movement of the pointer during a drag; having it makes a component the drag
// target.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
