#pragma once

#include "engine/input/IDragHandler.h"
#include "engine/input/IInitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SubtreeRef.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Transform;

// A value between minValue and maxValue (whole numbers if asked) that the
// player sets by pressing or dragging along it. The fill rectangle's anchors
// grow from the start edge to the value; the handle's anchors sit at the
// value. The track is the handle's parent, else the fill's parent, else the
// slider itself. Every value is clamped to the range; one that is not a
// number is ignored.
class Slider : public Cloneable<Slider, Selectable>,
               public IDragHandler,
               public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  Slider(const Slider& other);

  float value() const { return value_; }
  // Calls the onValueChanged listeners when the value changes.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // Changing the range clamps the value into it (and notifies if it moves).
  void SetMinValue(float value);
  void SetMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);

  Transform* fillRect() const;
  void SetFillRect(Transform* rect);
  Transform* handleRect() const;
  void SetHandleRect(Transform* rect);

  UiEvent<float> onValueChanged;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  void Set(float value, bool sendCallback);
  float ClampValue(float value) const;
  bool reversed() const;
  int axis() const;
  void SetFromPointer(Vec2 screen);
  void UpdateVisuals();

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  Direction direction_ = Direction::LeftToRight;
  SubtreeRef<GameObject> fillRect_;
  SubtreeRef<GameObject> handleRect_;
};

}  // namespace engine
