/*
 * Turns a press or drag into a value in the range and shows that value by moving the anchors of a
 * fill and a handle. Pointer positions become a fraction of the track, then a value through
 * SetNormalizedValue, and end in Set, which clamps, stores, redraws and notifies in that order.
 * UpdateVisuals runs the other way, from value back to fraction.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

GameObject* OwnerOf(Transform* rect) {
  return rect ? rect->gameObject() : nullptr;
}

}  // namespace

Slider::Slider(const Slider& other)
    : Cloneable(other),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_),
      direction_(other.direction_),
      fillRect_(other.fillRect_),
      handleRect_(other.handleRect_) {
  fillRect_.RememberFrom(other.gameObject());
  handleRect_.RememberFrom(other.gameObject());
}

// The limits are sorted first because std::clamp needs low <= high, and minValue_ may be the
// larger one.
float Slider::ClampValue(float value) const {
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  value = std::clamp(value, lo, hi);
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool sendCallback) {
  if (std::isnan(value)) return;
  float clamped = ClampValue(value);
  // An unchanged value ends here, so a listener that sets the same value again does not recurse.
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (minValue_ == maxValue_) return 0;
  // Also holds for an inverted range: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
  return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float value) {
  if (std::isnan(value)) return;
  value = std::clamp(value, 0.f, 1.f);
  SetValue(minValue_ + (maxValue_ - minValue_) * value);
}

void Slider::SetMinValue(float value) {
  if (std::isnan(value)) return;
  minValue_ = value;
  SetValue(value_);
  // Needed even when the value stays put, as Set then returns before redrawing: 5 in 0..10 sits at
  // 0.5, but at 0.25 once the maximum is 20.
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (std::isnan(value)) return;
  maxValue_ = value;
  SetValue(value_);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  SetValue(value_);
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

Transform* Slider::fillRect() const {
  GameObject* o = fillRect_.get();
  return o ? &o->transform() : nullptr;
}

void Slider::SetFillRect(Transform* rect) {
  fillRect_.Set(OwnerOf(rect));
  UpdateVisuals();
}

Transform* Slider::handleRect() const {
  GameObject* o = handleRect_.get();
  return o ? &o->transform() : nullptr;
}

void Slider::SetHandleRect(Transform* rect) {
  handleRect_.Set(OwnerOf(rect));
  UpdateVisuals();
}

bool Slider::reversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // Runs first because it sets the pressed flag that OnDrag tests.
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
  // Tests isPointerDown rather than isPressed, so a drag goes on after the pointer leaves the
  // control.
  if (IsInteractable() && isPointerDown()) SetFromPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  // The value follows the finger from the first pixel.
  eventData.useDragThreshold = false;
}

void Slider::SetFromPointer(Vec2 screen) {
  Transform* track = &transform();
  if (Transform* handle = handleRect(); handle && handle->parent())
    track = handle->parent();
  else if (Transform* fill = fillRect(); fill && fill->parent())
    track = fill->parent();
  Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  Vec2 world = canvas ? canvas->ScreenToWorld(screen).xy() : screen;
  Rect area = track->worldRect();
  // A track without size reads as 0 instead of dividing by zero. With x 100 and width 200, a
  // pointer at 150 gives 0.25, or 0.75 when reversed.
  float along = axis() == 0 ? (area.width > 0 ? (world.x - area.x) / area.width : 0)
                            : (area.height > 0 ? (world.y - area.y) / area.height : 0);
  along = std::clamp(along, 0.f, 1.f);
  SetNormalizedValue(reversed() ? 1 - along : along);
}

void Slider::Awake() {
  Selectable::Awake();
  // Both references must point into this tree before UpdateVisuals, or a copy would move the
  // original's rectangles.
  fillRect_.ResolveIn(*gameObject());
  handleRect_.ResolveIn(*gameObject());
  // Assigned directly, so fitting the initial value to the range notifies no listener.
  value_ = ClampValue(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int a = axis();
  if (Transform* fill = fillRect()) {
    // Starts as the full track and pulls in one edge: at 0.25 the fill spans 0 to 0.25, or 0.75 to
    // 1 when reversed.
    Vec2 min{0, 0}, max{1, 1};
    if (reversed())
      (a == 0 ? min.x : min.y) = 1 - n;
    else
      (a == 0 ? max.x : max.y) = n;
    fill->SetAnchors(min, max);
  }
  if (Transform* handle = handleRect()) {
    float at = reversed() ? 1 - n : n;
    // Starts from the present anchors so that those across the track are kept.
    Vec2 min = handle->anchorMin(), max = handle->anchorMax();
    (a == 0 ? min.x : min.y) = at;
    (a == 0 ? max.x : max.y) = at;
    handle->SetAnchors(min, max);
  }
}

}  // namespace engine
