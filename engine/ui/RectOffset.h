#pragma once

namespace engine {

// Padding inside a rectangle, in UI units.
struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  constexpr float horizontal() const { return left + right; }
  constexpr float vertical() const { return top + bottom; }
};

}  // namespace engine
