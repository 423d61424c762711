#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// Told of a click: a press and release on the same object without a drag beyond the threshold.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
