#pragma once

#include <vector>

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

// The part of a picture that a filled image shows, in the unit square (0, 0)
// lower-left to (1, 1) upper-right, for a fill amount in [0, 1].
class FillGeometry {
 public:
  // Origin 0 fills from the left, 1 from the right.
  static Rect Horizontal(float amount, int origin);
  // Origin 0 fills from the bottom, 1 from the top.
  static Rect Vertical(float amount, int origin);
  // A pie swept around the centre starting at origin 0 bottom, 1 right,
  // 2 top or 3 left, clockwise or not. Returned as a fan: the centre first,
  // then the outline points in sweep order; empty for nothing to show.
  static std::vector<Vec2> Radial360(float amount, int origin, bool clockwise);
  // Area enclosed by a fan as returned above.
  static float FanArea(const std::vector<Vec2>& fan);
};

}  // namespace engine
