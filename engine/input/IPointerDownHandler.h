#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// A component that takes a press: the nearest one above the hit object gets it.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
