#pragma once

#include "engine/input/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A pressable control: a click on it (see EventSystem) calls the onClick
// listeners while it is interactable. For hold-to-repeat, game code starts a
// routine at the press and repeats while isPressed() holds.
class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
