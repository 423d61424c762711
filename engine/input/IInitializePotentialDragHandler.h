#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// Told at the press that a drag may follow (a scroll view stops gliding here).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
