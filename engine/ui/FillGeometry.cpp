/*
 * Works out which part of the unit square a fill amount covers: a rectangle for straight fills, a
 * fan of points for a pie. Amounts are clamped first, so values outside the range give an empty or
 * a full shape. The fan's area is the sum of its triangles around the first point.
 */
#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.f;

// Where a ray from the centre at this angle (degrees, counter-clockwise from
// +x) leaves the unit square.
Vec2 EdgePoint(float degrees) {
  float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
  // The larger component reaches the edge first, 0.5 from the centre. At 45 degrees both are about
  // 0.707, so t is 0.707 and the point is (1, 1).
  float t = 0.5f / std::max(std::abs(c), std::abs(s));
  return {0.5f + c * t, 0.5f + s * t};
}

float Wrap360(float degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
  float w = std::fmod(degrees, 360.f);
  return w < 0 ? w + 360.f : w;
}

}  // namespace

Rect FillGeometry::Horizontal(float amount, int origin) {
  amount = std::clamp(amount, 0.f, 1.f);
  return origin == 1 ? Rect{1 - amount, 0, amount, 1} : Rect{0, 0, amount, 1};
}

Rect FillGeometry::Vertical(float amount, int origin) {
  amount = std::clamp(amount, 0.f, 1.f);
  return origin == 1 ? Rect{0, 1 - amount, 1, amount} : Rect{0, 0, 1, amount};
}

std::vector<Vec2> FillGeometry::Radial360(float amount, int origin, bool clockwise) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount <= 0) return {};
  static constexpr float kStart[] = {270, 0, 90, 180};  // bottom, right, top, left
  float start = kStart[std::clamp(origin, 0, 3)];
  float sweep = amount * 360.f;
  float direction = clockwise ? -1.f : 1.f;

  // The square's corners that the sweep passes, in sweep order.
  std::vector<float> passed;
  for (float corner : {45.f, 135.f, 225.f, 315.f}) {
    // Measured along the sweep, so one test serves both directions. Clockwise from the top (90),
    // the corner at 45 lies 45 along and the one at 135 lies 315 along.
    float along = Wrap360((corner - start) * direction);
    if (along > 0 && along < sweep) passed.push_back(along);
  }
  std::sort(passed.begin(), passed.end());

  // Without the passed corners the outline would cut straight across them. A quarter clockwise
  // from the top gives the centre, (0.5, 1), (1, 1) and (1, 0.5), with area 0.25.
  std::vector<Vec2> fan{{0.5f, 0.5f}, EdgePoint(start)};
  for (float along : passed) fan.push_back(EdgePoint(start + direction * along));
  fan.push_back(EdgePoint(start + direction * sweep));
  return fan;
}

float FillGeometry::FanArea(const std::vector<Vec2>& fan) {
  float area = 0;
  for (size_t i = 2; i < fan.size(); ++i) {
    Vec2 a = fan[i - 1] - fan[0], b = fan[i] - fan[0];
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  return area;
}

}  // namespace engine
