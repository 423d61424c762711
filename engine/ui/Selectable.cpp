/*
 * Shows a control's state by tinting its target graphic, and takes the tint off again when the
 * control is disabled, retargeted or set to no transition. Setters and pointer events raise a
 * change count and repaint at once. LateUpdate catches what arrives by other routes, such as a
 * canvas group changing, and skips the repaint while the counts and the graphic's colour stand as
 * last seen.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Clamps each channel to 0..1 after scaling, so a factor above 1 can brighten but not overflow:
// 0.8 * 0.5 * 2 gives 0.8, while 0.8 * 1 * 2 stops at 1.
Color Multiply(Color a, Color b, float factor) {
  auto channel = [&](float x, float y) {
    float v = x * y * factor;
    return v < 0 ? 0.f : (v > 1 ? 1.f : v);
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

}  // namespace

Selectable::Selectable(const Selectable& other)
    : Component(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      targetGraphic_(other.targetGraphic_) {
  targetGraphic_.RememberFrom(other.gameObject());
  // The copy's graphic carries whatever tint the original showed.
  if (other.tinted_ && other.targetGraphic() &&
      other.targetGraphic()->color() == other.appliedColor_) {
    // Without the untinted base, the copy would tint the tint: 1.0 shown as 0.5 would become 0.25.
    baseColor_ = other.baseColor_;
    appliedColor_ = other.appliedColor_;
    tinted_ = true;
  }
}

void Selectable::SetInteractable(bool interactable) {
  ++changes_;
  interactable_ = interactable;
  if (!interactable) pointerDown_ = false;
  UpdateLook();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableOf(*gameObject());
}

void Selectable::SetTransition(Transition transition) {
  ++changes_;
  // UpdateLook does nothing under None, so the tint has to come off here.
  if (transition == Transition::None) RestoreColor();
  transition_ = transition;
  UpdateLook();
}

void Selectable::SetColors(const ColorBlock& colors) {
  ++changes_;
  colors_ = colors;
  UpdateLook();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  if (graphic == targetGraphic()) return;
  ++changes_;
  // Must precede Set, because RestoreColor works on whichever graphic is the current target.
  RestoreColor();
  targetGraphic_.Set(graphic);
  UpdateLook();
}

bool Selectable::isPointerInside() const {
  return gameObject() && EventSystem::IsPointerOver(*gameObject());
}

bool Selectable::isPressed() const {
  return pointerDown_ && isPointerInside() && IsInteractable();
}

uint64_t Selectable::lookChanges() const {
  // Each count only grows, so the sum stays the same only while none moves.
  return changes_ + CanvasGroup::changes() + GameObject::parentChanges();
}

void Selectable::OnPointerDown(PointerEventData&) {
  ++changes_;
  pointerDown_ = true;
  UpdateLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
  ++changes_;
  pointerDown_ = false;
  UpdateLook();
}

void Selectable::Awake() {
  ++changes_;
  targetGraphic_.ResolveIn(*gameObject());
  if (!targetGraphic()) targetGraphic_.Set(gameObject()->GetComponent<Graphic>());
  UpdateLook();
}

void Selectable::OnEnable() { ++changes_; }

void Selectable::OnDisable() {
  ++changes_;
  pointerDown_ = false;
  RestoreColor();
}

void Selectable::LateUpdate() {
  if (LookCurrent()) return;
  UpdateLook();
  looked_ = true;
  lookSeen_ = lookChanges();
}

bool Selectable::LookCurrent() const {
  // A held press is checked each frame, since the pointer sliding off or back on raises no count.
  if (!looked_ || pointerDown_ || lookSeen_ != lookChanges()) return false;
  if (transition_ != Transition::ColorTint) return true;
  // Other code may have set the graphic's colour: that becomes the one tinted.
  const Graphic* graphic = targetGraphic();
  return !graphic || (tinted_ && graphic->color() == appliedColor_);
}

void Selectable::UpdateLook() {
  if (transition_ != Transition::ColorTint || !gameObject() || !isActiveAndEnabled()) return;
  Color tint = colors_.normalColor;
  if (!IsInteractable())
    tint = colors_.disabledColor;
  else if (isPressed())
    tint = colors_.pressedColor;
  ApplyTint(tint);
}

void Selectable::ApplyTint(Color tint) {
  Graphic* graphic = targetGraphic();
  if (!graphic) return;
  // Takes a fresh base when the graphic no longer shows our colour: under a 0.5 tint, an outside
  // change to 0.8 becomes the base and shows as 0.4.
  if (!tinted_ || !(graphic->color() == appliedColor_)) baseColor_ = graphic->color();
  Color color = Multiply(baseColor_, tint, colors_.colorMultiplier);
  tinted_ = true;
  appliedColor_ = color;
  if (!(graphic->color() == color)) graphic->SetColor(color);
}

void Selectable::RestoreColor() {
  Graphic* graphic = targetGraphic();
  // A colour set by other code since the last tint is left alone.
  if (tinted_ && graphic && graphic->color() == appliedColor_) graphic->SetColor(baseColor_);
  tinted_ = false;
}

}  // namespace engine
