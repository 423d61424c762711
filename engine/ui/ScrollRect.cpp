/*
 * Moves a content rectangle behind a viewport by dragging, gliding and springing back. All
 * geometry is compared in the space of the content's parent: ViewBounds and ContentBounds bring
 * both rectangles there, and CalculateOffset tells how far the content must move to leave no gap
 * at an end. A drag sets the position directly, while LateUpdate measures its speed; after release
 * Glide spends that speed. LateUpdate also compares the frame with the last one and reports
 * changes, so moves made by other code are reported too.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Closer than this the spring counts as home.
constexpr float kSettled = 0.01f;
// Offsets smaller than this are rounding, not a gap.
constexpr float kRounding = 0.0005f;
// Slower than this (units per second) the content counts as still.
constexpr float kStill = 1;

float& Along(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Along(const Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// Takes two opposite corners and orders them afterwards, so a space with negative scale still
// gives a positive size.
Rect InSpace(const Transform* space, Rect world) {
  if (!space) return world;
  Vec3 a = space->InverseTransformPoint({world.x, world.y, 0});
  Vec3 b = space->InverseTransformPoint({world.x + world.width, world.y + world.height, 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// A critically damped spring from current towards target that settles in
// about smoothTime seconds, without overshooting; velocity carries over
// between frames.
float SpringTowards(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below from hitting zero when the elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // A cheap approximation of exp(-x) that stays stable for long frames.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // True when the step reached or passed the target from either side; it then stops exactly there.
  if ((target > current) == (result > target)) {
    velocity = 0;
    return target;
  }
  return result;
}

// How far the content follows a drag of overStretch beyond an end: less and
// less the further it goes, never more than the view's size.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // A drag 100 beyond the end of a view of 100 gives 1 - 1 / 1.55, so the content follows by about
  // 35.
  float give = 1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1);
  return give * viewSize * (overStretch < 0 ? -1.f : 1.f);
}

GameObject* OwnerOf(Transform* rect) {
  return rect ? rect->gameObject() : nullptr;
}

}  // namespace

// Copies settings and references only; a running drag, the speed and the last frame's record are
// not carried over.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Cloneable(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_) {
  content_.RememberFrom(other.gameObject());
  viewport_.RememberFrom(other.gameObject());
}

Transform* ScrollRect::content() const {
  GameObject* o = content_.get();
  return o ? &o->transform() : nullptr;
}

void ScrollRect::SetContent(Transform* content) {
  content_.Set(OwnerOf(content));
  // Makes the next LateUpdate record afresh, so the jump from one content to another is neither
  // reported nor taken as drag speed.
  havePrevious_ = false;
  velocity_ = {};
  dragging_ = false;
}

Transform* ScrollRect::viewport() const {
  GameObject* o = viewport_.get();
  // Without a viewport of its own the scroll view's rectangle serves as one.
  return o ? &o->transform() : &transform();
}

void ScrollRect::SetViewport(Transform* viewport) {
  viewport_.Set(OwnerOf(viewport));
  havePrevious_ = false;
}

void ScrollRect::SetDecelerationRate(float rate) {
  // The rate is the share of speed left after a second: 0 stops at once, 1 never slows.
  decelerationRate_ = std::isnan(rate) ? 0 : std::clamp(rate, 0.f, 1.f);
}

Rect ScrollRect::ViewBounds() const {
  Transform* c = content();
  Transform* view = viewport();
  // Usually the content hangs right under the viewport: no conversion, so
  // the ends line up exactly.
  if (c && c->parent() == view) return view->rect();
  return InSpace(c ? c->parent() : nullptr, view->worldRect());
}

Rect ScrollRect::ContentBounds() const {
  Transform* c = content();
  if (!c) return {};
  Rect own = c->rect();
  Vec3 at = c->localPosition(), scale = c->localScale();
  Rect bounds{at.x + own.x * scale.x, at.y + own.y * scale.y, own.width * scale.x,
              own.height * scale.y};
  // A negative scale gives a negative size; the rectangle is turned round so that x and y are its
  // minimum again.
  if (bounds.width < 0) bounds = {bounds.x + bounds.width, bounds.y, -bounds.width, bounds.height};
  if (bounds.height < 0)
    bounds = {bounds.x, bounds.y + bounds.height, bounds.width, -bounds.height};
  Rect view = ViewBounds();
  Vec2 pivot = c->pivot();
  // Content smaller than the view counts as filling it, so it rests instead of sliding about. The
  // pivot shares out the extra room: for 100 in a view of 300, pivot 0 grows it to the right and
  // pivot 1 moves x left by 200.
  if (bounds.width < view.width) {
    bounds.x -= (view.width - bounds.width) * pivot.x;
    bounds.width = view.width;
  }
  if (bounds.height < view.height) {
    bounds.y -= (view.height - bounds.height) * pivot.y;
    bounds.height = view.height;
  }
  return bounds;
}

// Gives the correction for content moved by delta. With a view from 0 to 100 and content 300 wide,
// x at 20 gives -20, and x at -250 leaves the right end at 50 and gives +50. ContentBounds is
// never smaller than the view, so both ends cannot gap at once.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType_ == MovementType::Unrestricted || !content()) return offset;
  Rect c = ContentBounds();
  c.x += delta.x;
  c.y += delta.y;
  Rect v = ViewBounds();
  if (horizontal_) {
    if (c.x > v.x)
      offset.x = v.x - c.x;
    else if (c.x + c.width < v.x + v.width)
      offset.x = v.x + v.width - (c.x + c.width);
  }
  if (vertical_) {
    if (c.y + c.height < v.y + v.height)
      offset.y = v.y + v.height - (c.y + c.height);
    else if (c.y > v.y)
      offset.y = v.y - c.y;
  }
  // Rounding in the conversions must not keep the spring busy.
  if (std::abs(offset.x) < kRounding) offset.x = 0;
  if (std::abs(offset.y) < kRounding) offset.y = 0;
  return offset;
}

Vec2 ScrollRect::PointerInContentSpace(Vec2 screen) const {
  Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  Vec3 world = canvas ? canvas->ScreenToWorld(screen) : Vec3{screen.x, screen.y, 0};
  // The parent's space stays put while the content scrolls, so pointer distances do not shift with
  // the content being dragged.
  Transform* space = content() ? content()->parent() : nullptr;
  return space ? space->InverseTransformPoint(world).xy() : world.xy();
}

void ScrollRect::SetContentPosition(Vec2 position) {
  Transform* c = content();
  if (!c) return;
  Vec2 current = c->anchoredPosition();
  // An axis that is switched off keeps its present position.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (!(position == current)) c->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedAlong(int axis) const {
  if (!content()) return 0;
  Rect v = ViewBounds(), c = ContentBounds();
  float viewMin = Along(v.min(), axis), contentMin = Along(c.min(), axis);
  float viewSize = Along(v.size(), axis), contentSize = Along(c.size(), axis);
  // All of it is shown: it counts as at its start.
  if (contentSize <= viewSize) return axis == 0 ? 0 : 1;
  // With the view at 0, size 100, and the content at -50, size 300, this is 50 / 200 = 0.25.
  return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedAlong(int axis, float value) {
  Transform* c = content();
  if (!c || std::isnan(value)) return;
  Rect view = ViewBounds(), bounds = ContentBounds();
  float hidden = Along(bounds.size(), axis) - Along(view.size(), axis);
  // The reverse of NormalizedAlong: 0.25 of 200 hidden units puts the content's minimum 50 before
  // the view's. The value is not limited to 0 to 1.
  float wantedMin = Along(view.min(), axis) - value * hidden;
  Vec2 position = c->anchoredPosition();
  float moved = Along(position, axis) + wantedMin - Along(bounds.min(), axis);
  // Moves too small to matter return here and leave the speed alone.
  if (std::abs(Along(position, axis) - moved) <= kSettled) return;
  Along(position, axis) = moved;
  c->SetAnchoredPosition(position);
  Along(velocity_, axis) = 0;
}

Vec2 ScrollRect::normalizedPosition() const {
  return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedAlong(0, position.x);
  SetNormalizedAlong(1, position.y);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  // Pressing on gliding content stops it before any drag begins.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content()) return;
  pointerStart_ = PointerInContentSpace(eventData.position);
  contentStart_ = content()->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || !content()) return;
  // Measured from the start of the drag, not added up per event, so content held back at an end
  // meets the pointer again when it returns.
  Vec2 position = contentStart_ + (PointerInContentSpace(eventData.position) - pointerStart_);
  Vec2 offset = CalculateOffset(position - content()->anchoredPosition());
  position += offset;
  // The position now sits exactly at the end; an elastic view gives back part of the overshoot.
  // Pulled 100 too far in a view of 200, offset is -100 and the content ends about 43 past the
  // end.
  if (movementType_ == MovementType::Elastic) {
    Vec2 viewSize = ViewBounds().size();
    for (int axis = 0; axis < 2; ++axis)
      if (Along(offset, axis) != 0)
        Along(position, axis) -= RubberDelta(Along(offset, axis), Along(viewSize, axis));
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  // The speed is kept, so the next LateUpdate glides on with it.
  dragging_ = false;
}

void ScrollRect::Awake() {
  transform().MakeRect();
  content_.ResolveIn(*gameObject());
  viewport_.ResolveIn(*gameObject());
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

// Needs a content and a positive dt; LateUpdate checks both.
void ScrollRect::Glide(float dt) {
  Transform* c = content();
  Vec2 start = c->anchoredPosition();
  Vec2 position = start;
  Vec2 offset = CalculateOffset({});
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = Along(velocity_, axis);
    float& at = Along(position, axis);
    if (!AxisOn(axis)) {
      speed = 0;
    } else if (movementType_ == MovementType::Elastic && Along(offset, axis) != 0) {
      float target = at + Along(offset, axis);
      at = SpringTowards(at, target, speed, elasticity_, dt);
      // The spring only creeps closer, so the last bit is snapped to let LateUpdate see the
      // content as still.
      if (std::abs(at - target) < kSettled) {
        at = target;
        speed = 0;
      }
      if (std::abs(speed) < kStill) speed = 0;
    } else if (inertia_) {
      // The power makes slowing independent of frame rate: at rate 0.25, 1000 becomes 500 after
      // half a second, in one step or many.
      speed *= std::pow(decelerationRate_, dt);
      if (std::abs(speed) < kStill) speed = 0;
      at += speed * dt;
    } else {
      speed = 0;
    }
  }
  if (movementType_ == MovementType::Clamped) {
    // Tests the planned position, not the present one, so the content never shows past an end.
    Vec2 back = CalculateOffset(position - start);
    position += back;
    // Stopped by an end: nothing is left to glide with.
    if (back.x != 0) velocity_.x = 0;
    if (back.y != 0) velocity_.y = 0;
  }
  SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
  Transform* c = content();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  // A frame of no length is skipped, since the speed below divides by dt.
  if (dt > 0) {
    Vec2 offset = CalculateOffset({});
    bool still = velocity_.x == 0 && velocity_.y == 0 && offset.x == 0 && offset.y == 0;
    if (!dragging_ && !still) Glide(dt);
    if (dragging_ && inertia_ && havePrevious_) {
      Vec2 frameVelocity = (c->anchoredPosition() - prevPosition_) / dt;
      // Blends towards the newest speed so one uneven frame does not decide the throw; at dt 0.02
      // it goes a fifth of the way.
      velocity_ = Vec2::Lerp(velocity_, frameVelocity, std::min(1.f, dt * 10));
    }
  }
  // Read again after Glide, so this frame's own movement is part of the comparison.
  Vec2 position = c->anchoredPosition();
  Rect view = ViewBounds(), bounds = ContentBounds();
  bool changed = !havePrevious_ || !(position == prevPosition_) || !(view == prevView_) ||
                 !(bounds == prevContent_);
  // Taken before the flag is set; a first frame only records and reports nothing.
  bool first = !havePrevious_;
  havePrevious_ = true;
  prevPosition_ = position;
  prevView_ = view;
  prevContent_ = bounds;
  // Comes after the record is stored, so a listener that moves the content causes a change seen
  // next frame.
  if (changed && !first) onValueChanged.Invoke(normalizedPosition());
}

}  // namespace engine
