#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IInitializePotentialDragHandler.h"
#include "engine/ui/SubtreeRef.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Transform;

// A scroll view: the player drags the content rectangle within the viewport
// (its own rectangle unless set), vertically, horizontally or both. Put a
// RectMask on the viewport to clip the content, and a graphic there (it may
// be transparent) so that drags on empty space land on the view. Let go, the
// content glides on with its velocity, which decays by decelerationRate per
// second; at the ends it either springs back (Elastic: dragged past an end it
// gives way less and less), stops dead (Clamped) or goes on (Unrestricted).
// A press stops the glide. Positions are the content's anchored position;
// all the motion runs in LateUpdate on unscaled time, and onValueChanged
// hears the normalised position on each frame the content or the sizes
// changed. Normalised positions run 0 to 1: horizontally 0 shows the left
// end, vertically 1 shows the top; a content that fits reads as at its start
// (0 across, 1 down).
class ScrollRect : public Cloneable<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);

  Transform* content() const;
  void SetContent(Transform* content);
  Transform* viewport() const;
  void SetViewport(Transform* viewport);
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  // Seconds the spring takes to pull the content back.
  float elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  // Share of the velocity left after one second.
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate);

  // Units per second of the content.
  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return NormalizedAlong(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
  float verticalNormalizedPosition() const { return NormalizedAlong(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }

  UiEvent<Vec2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // Both rectangles are in the space of the content's parent, where the
  // content's anchored position is measured. A content smaller than the
  // view counts as the view's size, grown away from its pivot.
  Rect ViewBounds() const;
  Rect ContentBounds() const;
  // How far the content, moved by delta, must move back to fill the view.
  Vec2 CalculateOffset(Vec2 delta) const;
  Vec2 PointerInContentSpace(Vec2 screen) const;
  void SetContentPosition(Vec2 position);
  bool AxisOn(int axis) const { return axis == 0 ? horizontal_ : vertical_; }
  float NormalizedAlong(int axis) const;
  void SetNormalizedAlong(int axis, float value);
  void Glide(float dt);

  SubtreeRef<GameObject> content_;
  SubtreeRef<GameObject> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  // What the last frame saw, to tell when to notify.
  bool havePrevious_ = false;
  Vec2 prevPosition_;
  Rect prevView_;
  Rect prevContent_;
};

}  // namespace engine
