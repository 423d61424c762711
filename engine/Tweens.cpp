/*
 * Builds tweens for transforms and for free-standing values out of a getter, a setter and either
 * an end value, waypoints or a list of offsets. Each public function ends in TweenManager::Add,
 * directly or through a helper, so the manager owns the tween and the caller gets a plain pointer.
 * Transform tweens then pass through OnTransform to get their target, while the value tweens and
 * Sequence are returned with no target set here. Shakes and punches work out their whole offset
 * list before the tween exists; playing it involves no further choices in this code.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/GameObject.h"
#include "engine/OffsetTween.h"
#include "engine/PathTween.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "engine/Tweener.h"

namespace engine {
namespace {

// Radians in one degree, since std::cos and std::sin take radians while the shake angles are kept
// in degrees.
constexpr float kDegrees = 3.14159265358979f / 180;

// Callers name T explicitly, because a lambda is not a std::function and T could not be deduced
// from it. The end value goes in as given; Tweener settles a relative end later, once it has read
// the start.
template <class T>
Tween* AddValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  return TweenManager::Add(
      std::make_unique<Tweener<T>>(std::move(getter), std::move(setter), end, duration));
}

// The target is what ties the tween to the object's lifetime. The getters and setters hold a bare
// pointer or reference to the Transform, so a tween without this target could go on calling into a
// destroyed one.
Tween* OnTransform(Transform& transform, Tween* tween) {
  return tween->SetTarget(transform.gameObject());
}

// Offsets of a shake: out to a random side, then each jump turning about
// straight back by up to `randomness` degrees, ending at zero.
std::vector<Vec3> ShakeOffsets(float duration, Vec3 strength, int vibrato, float randomness,
                               bool fadeOut) {
  // One step per jump: vibrato 10 over 0.5 seconds gives 5. At least 2 steps are kept, so even a
  // very short shake has one offset between the two zeros.
  int steps = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
  randomness = std::clamp(randomness, 0.f, 180.f);
  // The list starts and ends with a zero offset, so it holds steps + 1 entries and the value
  // leaves from and returns to where it was.
  std::vector<Vec3> offsets{{}};
  float angle = Random::Range(0.f, 360.f);
  for (int i = 1; i < steps; ++i) {
    // The first jump keeps the random starting angle. With randomness 0 each later one turns
    // exactly 180 degrees, so the shake stays on one line; with 180 it may go anywhere.
    if (i > 1) angle += 180 + Random::Range(-randomness, randomness);
    // With 5 steps the sizes fade as 4/5, 3/5, 2/5, 1/5, and the closing zero continues that
    // series. The cast comes first because an integer division would give 0.
    float size = fadeOut ? static_cast<float>(steps - i) / steps : 1.f;
    offsets.push_back({std::cos(angle * kDegrees) * strength.x * size,
                       std::sin(angle * kDegrees) * strength.y * size, 0});
  }
  offsets.push_back({});
  return offsets;
}

// Shake offsets of an angle (kept in x): to either side in turn, each swing
// shortened at random by up to randomness / 180 of the strength.
std::vector<Vec3> ShakeAngles(float duration, float strength, int vibrato, float randomness,
                              bool fadeOut) {
  int steps = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
  // Randomness 90 gives a spread of 0.5, so a swing keeps between half and all of its faded
  // strength. Randomness 0 leaves the swings even.
  float spread = std::clamp(randomness, 0.f, 180.f) / 180;
  // Only the first side is random; the flip at the end of each pass makes the rest alternate.
  float side = Random::Value() < 0.5f ? -1.f : 1.f;
  std::vector<Vec3> offsets{{}};
  for (int i = 1; i < steps; ++i) {
    float size = fadeOut ? static_cast<float>(steps - i) / steps : 1.f;
    offsets.push_back({side * strength * size * (1 - spread * Random::Value()), 0, 0});
    side = -side;
  }
  offsets.push_back({});
  return offsets;
}

// Offsets of a punch: the full punch first, then swings to alternate sides
// that shrink to nothing.
std::vector<Vec3> PunchOffsets(float duration, Vec3 punch, int vibrato, float elasticity) {
  int steps = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
  elasticity = std::clamp(elasticity, 0.f, 1.f);
  // The punch itself is the second entry at full size, which is why the loop starts at 2. With the
  // minimum of 2 steps the loop does not run and the list is zero, punch, zero.
  std::vector<Vec3> offsets{{}, punch};
  for (int i = 2; i < steps; ++i) {
    // Dividing by steps - 1 continues the decay from the full punch: with 5 steps the sizes are 1,
    // then 3/4, 2/4, 1/4, then zero.
    float size = static_cast<float>(steps - i) / (steps - 1);
    // Elasticity scales both sides, not just the swing past the start. At 1 and 5 steps the
    // factors are -3/4, +2/4, -1/4; at 0 the entries in between are all zero, so the value goes
    // back and stays.
    float side = (i % 2 == 1) ? elasticity : -elasticity;
    offsets.push_back(punch * (size * side));
  }
  offsets.push_back({});
  return offsets;
}

// The duration must be the one the offsets were worked out for, or the number of jumps a second no
// longer matches vibrato.
Tween* AddOffsets(Transform& transform, OffsetTween::Getter getter, OffsetTween::Setter setter,
                  std::vector<Vec3> offsets, float duration) {
  return OnTransform(transform,
                     TweenManager::Add(std::make_unique<OffsetTween>(
                         std::move(getter), std::move(setter), std::move(offsets), duration)));
}

// Capturing the parameter by reference binds to the Transform itself, so the closure outlives this
// call but not the Transform. The same holds for the five helpers below.
OffsetTween::Getter LocalPosition(Transform& t) {
  return [&t] { return t.localPosition(); };
}
OffsetTween::Setter SetLocalPosition(Transform& t) {
  return [&t](Vec3 v) { t.SetLocalPosition(v); };
}
OffsetTween::Getter LocalScale(Transform& t) {
  return [&t] { return t.localScale(); };
}
OffsetTween::Setter SetLocalScale(Transform& t) {
  return [&t](Vec3 v) { t.SetLocalScale(v); };
}
// OffsetTween works on Vec3, so an angle travels in x with y and z at zero. SetLocalAngle reads x
// back, and the offset lists for rotation must use x as well.
OffsetTween::Getter LocalAngle(Transform& t) {
  return [&t] { return Vec3(t.localRotation(), 0, 0); };
}
OffsetTween::Setter SetLocalAngle(Transform& t) {
  return [&t](Vec3 v) { t.SetLocalRotation(v.x); };
}

}  // namespace

Tween* Tweens::DOMove(Transform& transform, Vec3 end, float duration) {
  // A local pointer is captured by value, so each closure carries its own copy and does not refer
  // to this call's frame.
  Transform* t = &transform;
  return OnTransform(transform, AddValue<Vec3>([t] { return t->position(); },
                                               [t](Vec3 v) { t->SetPosition(v); }, end, duration));
}

Tween* Tweens::DOLocalMove(Transform& transform, Vec3 end, float duration) {
  return OnTransform(transform, AddValue<Vec3>(LocalPosition(transform),
                                               SetLocalPosition(transform), end, duration));
}

Tween* Tweens::DOAnchorPos(Transform& transform, Vec2 end, float duration) {
  Transform* t = &transform;
  return OnTransform(transform,
                     AddValue<Vec2>([t] { return t->anchoredPosition(); },
                                    [t](Vec2 v) { t->SetAnchoredPosition(v); }, end, duration));
}

Tween* Tweens::DOScale(Transform& transform, Vec3 end, float duration) {
  return OnTransform(
      transform, AddValue<Vec3>(LocalScale(transform), SetLocalScale(transform), end, duration));
}

// All three axes go to `end`, z included, so pass a vector to leave z as it is.
Tween* Tweens::DOScale(Transform& transform, float end, float duration) {
  return DOScale(transform, Vec3(end, end, end), duration);
}

// The angle is blended as a plain number, not along the shorter way: a start read as 350 with an
// end of 10 turns back through 340 degrees.
Tween* Tweens::DORotate(Transform& transform, float degrees, float duration) {
  Transform* t = &transform;
  return OnTransform(
      transform, AddValue<float>([t] { return t->rotation(); }, [t](float v) { t->SetRotation(v); },
                                 degrees, duration));
}

Tween* Tweens::DOLocalRotate(Transform& transform, float degrees, float duration) {
  Transform* t = &transform;
  return OnTransform(transform,
                     AddValue<float>([t] { return t->localRotation(); },
                                     [t](float v) { t->SetLocalRotation(v); }, degrees, duration));
}

Tween* Tweens::DOPath(Transform& transform, std::vector<Vec3> waypoints, float duration) {
  Transform* t = &transform;
  return OnTransform(
      transform, TweenManager::Add(std::make_unique<PathTween>([t] { return t->position(); },
                                                               [t](Vec3 v) { t->SetPosition(v); },
                                                               std::move(waypoints), duration)));
}

Tween* Tweens::DOLocalPath(Transform& transform, std::vector<Vec3> waypoints, float duration) {
  return OnTransform(transform, TweenManager::Add(std::make_unique<PathTween>(
                                    LocalPosition(transform), SetLocalPosition(transform),
                                    std::move(waypoints), duration)));
}

Tween* Tweens::DOShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato,
                               float randomness, bool fadeOut) {
  return AddOffsets(transform, LocalPosition(transform), SetLocalPosition(transform),
                    ShakeOffsets(duration, strength, vibrato, randomness, fadeOut), duration);
}

Tween* Tweens::DOShakeScale(Transform& transform, float duration, Vec3 strength, int vibrato,
                            float randomness, bool fadeOut) {
  return AddOffsets(transform, LocalScale(transform), SetLocalScale(transform),
                    ShakeOffsets(duration, strength, vibrato, randomness, fadeOut), duration);
}

Tween* Tweens::DOShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                               float randomness, bool fadeOut) {
  return AddOffsets(transform, LocalAngle(transform), SetLocalAngle(transform),
                    ShakeAngles(duration, strength, vibrato, randomness, fadeOut), duration);
}

Tween* Tweens::DOPunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato,
                               float elasticity) {
  return AddOffsets(transform, LocalPosition(transform), SetLocalPosition(transform),
                    PunchOffsets(duration, punch, vibrato, elasticity), duration);
}

Tween* Tweens::DOPunchScale(Transform& transform, Vec3 punch, float duration, int vibrato,
                            float elasticity) {
  return AddOffsets(transform, LocalScale(transform), SetLocalScale(transform),
                    PunchOffsets(duration, punch, vibrato, elasticity), duration);
}

Tween* Tweens::DOPunchRotation(Transform& transform, float punch, float duration, int vibrato,
                               float elasticity) {
  // The punch goes in x to match LocalAngle and SetLocalAngle.
  return AddOffsets(transform, LocalAngle(transform), SetLocalAngle(transform),
                    PunchOffsets(duration, Vec3(punch, 0, 0), vibrato, elasticity), duration);
}

Tween* Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration) {
  return AddValue<float>(std::move(getter), std::move(setter), end, duration);
}

Tween* Tweens::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                  float duration) {
  return AddValue<Vec2>(std::move(getter), std::move(setter), end, duration);
}

Tween* Tweens::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
                  float duration) {
  return AddValue<Vec3>(std::move(getter), std::move(setter), end, duration);
}

Tween* Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                  float duration) {
  return AddValue<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween* Tweens::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter,
                       float endAlpha, float duration) {
  // The getter is copied into both closures, since writing the alpha has to read the current
  // colour first. It therefore runs on each write too, and should be cheap and free of side
  // effects.
  auto alpha = [getter] { return getter().a; };
  auto setAlpha = [getter, setter](float a) {
    Color c = getter();
    c.a = a;
    setter(c);
  };
  return AddValue<float>(alpha, setAlpha, endAlpha, duration);
}

Tween* Tweens::Float(float from, float to, float duration, std::function<void(float)> setter) {
  // Getter and setter share this one float. Held by value, each closure would have its own copy
  // and the getter would keep reporting `from` after the tween had moved on.
  auto value = std::make_shared<float>(from);
  return AddValue<float>([value] { return *value; },
                         [value, setter = std::move(setter)](float v) {
                           *value = v;
                           // The setter may be empty; the shared value is still updated, so such a
                           // tween just runs for its duration.
                           if (setter) setter(v);
                         },
                         to, duration);
}

// Inside this class the bare name Sequence means this function, hence the engine:: prefix on the
// type.
engine::Sequence* Tweens::Sequence() {
  auto sequence = std::make_unique<engine::Sequence>();
  // Taken before the move, because Add returns a Tween* and the caller needs the Sequence type. It
  // stays valid because the manager takes over the same object.
  engine::Sequence* raw = sequence.get();
  TweenManager::Add(std::move(sequence));
  return raw;
}

}  // namespace engine
