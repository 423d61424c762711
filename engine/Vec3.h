/*
 * Plain float arithmetic on three components, z treated like the others throughout, with
 * conversions to and from Vec2.
 */
#pragma once

#include <cmath>

#include "engine/Vec2.h"

namespace engine {

// A 3D position or scale; the game is 2D, z only orders cameras and layers.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  // Implicit on purpose of use: a Vec2 can be passed wherever a Vec3 is expected, but z becomes 0
  // and any earlier depth is lost.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  // Includes z; use xy().Length() for a distance on the plane.
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Unclamped, and at t = 1 rounding may miss b slightly.
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

}  // namespace engine
