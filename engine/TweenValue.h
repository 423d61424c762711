#pragma once

#include "engine/Color.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine {

// The arithmetic a value tween needs, for each kind of value it can play:
// an unclamped blend (loops that add up go past 1) and a sum (relative ends).

inline float TweenLerp(float a, float b, float t) {
  return a + (b - a) * t;
}
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) {
  return Vec2::Lerp(a, b, t);
}
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) {
  return Vec3::Lerp(a, b, t);
}
inline Color TweenLerp(Color a, Color b, float t) {
  return Color::Lerp(a, b, t);
}

inline float TweenAdd(float a, float b) {
  return a + b;
}
inline Vec2 TweenAdd(Vec2 a, Vec2 b) {
  return a + b;
}
inline Vec3 TweenAdd(Vec3 a, Vec3 b) {
  return a + b;
}
inline Color TweenAdd(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

}  // namespace engine
