#pragma once

#include <cstdint>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/SubtreeRef.h"

namespace engine {

class Graphic;

// Base of the controls the player presses (button, toggle, slider, input
// field). It is interactable while its own flag, every canvas group above it
// and its active state allow, and shows its state by tinting a target
// graphic: normal, pressed (held down with the pointer still over it) or
// disabled. The tint multiplies the graphic's colour; when other code sets
// that colour, the new colour becomes the one tinted.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint };

  Selectable() = default;
  Selectable(const Selectable& other);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition transition);
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* graphic);

  // The press started on this control and has not ended.
  bool isPointerDown() const { return pointerDown_; }
  // The pointer is over this control or something below it.
  bool isPointerInside() const;
  // Held down with the pointer still over it, while interactable: what a
  // hold-to-repeat loop waits on.
  bool isPressed() const;
  // Grows whenever something its interactable and pressed states are read
  // from may have changed (its own flags, the press, its canvas groups):
  // while it stays the same and no press is held, those states stand.
  uint64_t lookChanges() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // Puts the tint of the current state on the target graphic.
  void UpdateLook();

 private:
  void ApplyTint(Color tint);
  void RestoreColor();
  // The tint shown is the one UpdateLook would put on now.
  bool LookCurrent() const;

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SubtreeRef<Graphic> targetGraphic_;
  bool pointerDown_ = false;
  // The graphic's colour without the tint, and the tinted colour last set.
  Color baseColor_;
  Color appliedColor_;
  bool tinted_ = false;
  uint64_t changes_ = 0;
  uint64_t lookSeen_ = 0;
  bool looked_ = false;
};

}  // namespace engine
