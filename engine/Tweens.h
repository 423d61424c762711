#pragma once

#include <functional>
#include <vector>

#include "engine/Color.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine {

class Transform;

// Makes tweens. Each call hands the new tween to the TweenManager and
// returns it for chaining settings:
//   Tweens::DOMove(transform, {1, 2, 0}, 0.5f)->SetEase(Ease::OutBounce)->OnComplete(done);
// Keep a TweenHandle to refer to it later. Transform tweens target the
// transform's GameObject: they stop by themselves when it is destroyed, and
// TweenManager::Kill(gameObject) stops them.
class Tweens {
 public:
  // Moves: world position, local position, UI anchored position.
  static Tween* DOMove(Transform& transform, Vec3 end, float duration);
  static Tween* DOLocalMove(Transform& transform, Vec3 end, float duration);
  static Tween* DOAnchorPos(Transform& transform, Vec2 end, float duration);
  // Local scale, to a vector or evenly on all axes.
  static Tween* DOScale(Transform& transform, Vec3 end, float duration);
  static Tween* DOScale(Transform& transform, float end, float duration);
  // Rotation about z in degrees, world or local. No wrapping: 0 to 360 turns
  // once round.
  static Tween* DORotate(Transform& transform, float degrees, float duration);
  static Tween* DOLocalRotate(Transform& transform, float degrees, float duration);
  // Along a smooth curve from the current position through every waypoint.
  static Tween* DOPath(Transform& transform, std::vector<Vec3> waypoints, float duration);
  static Tween* DOLocalPath(Transform& transform, std::vector<Vec3> waypoints, float duration);

  // Shakes jump between random offsets, vibrato times a second, and come
  // back to the start. Strength is the largest offset (x and y; the game is
  // 2D). Randomness, 0 to 180 degrees, is how far each jump may turn from
  // straight back; fadeOut shrinks the offsets towards the end. Draws from
  // engine::Random when made.
  static Tween* DOShakePosition(Transform& transform, float duration, Vec3 strength = {1, 1, 0},
                                int vibrato = 10, float randomness = 90, bool fadeOut = true);
  static Tween* DOShakeScale(Transform& transform, float duration, Vec3 strength = {1, 1, 0},
                             int vibrato = 10, float randomness = 90, bool fadeOut = true);
  static Tween* DOShakeRotation(Transform& transform, float duration, float strength = 90,
                                int vibrato = 10, float randomness = 90, bool fadeOut = true);
  // Punches go out by `punch` and swing back about the start, vibrato times
  // a second, dying away. Elasticity, 0 to 1, is how far the swings go past
  // the start (0: straight back).
  static Tween* DOPunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                                float elasticity = 1);
  static Tween* DOPunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween* DOPunchRotation(Transform& transform, float punch, float duration, int vibrato = 10,
                                float elasticity = 1);

  // Any value through a getter and a setter (colours, fill amounts, alpha,
  // fields). Call SetTarget on the result with the object that owns the
  // value, so the tween stops when that object is destroyed.
  static Tween* To(std::function<float()> getter, std::function<void(float)> setter, float end,
                   float duration);
  static Tween* To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                   float duration);
  static Tween* To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
                   float duration);
  static Tween* To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                   float duration);
  // The alpha of a colour only (a fade); the other channels are read anew
  // each frame, so something else may change them meanwhile.
  static Tween* ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter,
                        float endAlpha, float duration);
  // A float from one value to another, handed to the setter each frame.
  static Tween* Float(float from, float to, float duration, std::function<void(float)> setter);

  // An empty sequence to build on.
  static engine::Sequence* Sequence();
};

}  // namespace engine
