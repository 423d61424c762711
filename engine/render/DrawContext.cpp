/*
 * Turns world points and local rectangles into output pixels and does the rectangle arithmetic for
 * clipping. ToPixels flips y, PixelCorners applies it to a transformed rectangle, and Bounds and
 * IsAxisAligned examine four such corners.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>

#include <cmath>

#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

Vec2 DrawContext::ToPixels(Vec3 world) const {
  Vec3 screen = camera_ ? camera_->WorldToScreenPoint(world) : world;
  return {screen.x, static_cast<float>(renderer_.height()) - screen.y};
}

std::array<Vec2, 4> DrawContext::PixelCorners(const Transform& transform, const Rect& local) const {
  float x0 = local.x, y0 = local.y, x1 = local.x + local.width, y1 = local.y + local.height;
  return {ToPixels(transform.TransformPoint({x0, y1, 0})),
          ToPixels(transform.TransformPoint({x1, y1, 0})),
          ToPixels(transform.TransformPoint({x1, y0, 0})),
          ToPixels(transform.TransformPoint({x0, y0, 0}))};
}

void DrawContext::SetClip(const std::optional<Rect>& clip) {
  clip_ = clip;
  renderer_.SetClip(clip);
}

// No clip means no limit, so the rectangle itself is the result. Rectangles that do not meet give
// size 0, never a negative one: x from 0 to 10 against 20 to 30 gives x 20, width 0.
std::optional<Rect> DrawContext::Intersect(const std::optional<Rect>& clip, const Rect& rect) {
  if (!clip) return rect;
  float x0 = std::max(clip->x, rect.x), y0 = std::max(clip->y, rect.y);
  float x1 = std::min(clip->x + clip->width, rect.x + rect.width);
  float y1 = std::min(clip->y + clip->height, rect.y + rect.height);
  return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect DrawContext::Bounds(const std::array<Vec2, 4>& corners) {
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Compares only the edges, not which side is left or top, so a mirrored rectangle passes.
bool DrawContext::IsAxisAligned(const std::array<Vec2, 4>& c) {
  constexpr float kTolerance = 0.01f;
  auto same = [](float a, float b) { return std::abs(a - b) < kTolerance; };
  return same(c[0].y, c[1].y) && same(c[1].x, c[2].x) && same(c[2].y, c[3].y) &&
         same(c[3].x, c[0].x);
}

}  // namespace engine
