/*
 * A plain colour value of four floats, with blending and conversion from bytes, all usable in
 * constant expressions.
 */
#pragma once

#include <cstdint>

namespace engine {

// A colour with components in [0, 1].
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

  constexpr bool operator==(const Color&) const = default;
  // t is not clamped: 0.25 gives a quarter of the way from x to y, and 2 lands as far beyond y as
  // y is from x.
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  // Divides by 255, so 255 becomes 1 and 51 becomes 0.2.
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace engine
