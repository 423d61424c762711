#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// Told when the press it took ends, wherever the pointer is then (or when a drag elsewhere takes
// the pointer over).
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
