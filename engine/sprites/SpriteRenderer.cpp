/*
 * Turns a sprite into one tinted quad for drawing, or into a world box. Both start from the same
 * local rectangle, which is shifted so that the pivot lies at the origin. Drawing takes its
 * corners to pixels through the context, while the box takes them through the transform and keeps
 * the extremes.
 */
#include "engine/sprites/SpriteRenderer.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/sprites/Sprite.h"

namespace engine {
namespace {

// The sprite's rectangle in its object's local space (world units).
Rect LocalRect(const Sprite& sprite) {
  Vec2 size = sprite.worldSize();
  Vec2 pivot = sprite.pivot();
  // A 2 by 4 sprite with pivot (0.5, 0) gives x -1, y 0, width 2, height 4.
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace

void SpriteRenderer::SetMaterial(std::shared_ptr<const Material> material) {
  material_ = material ? std::move(material) : Material::Default();
}

Rect SpriteRenderer::bounds() const {
  if (!sprite_) return {};
  Rect r = LocalRect(*sprite_);
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  bool first = true;
  // Under rotation any corner can be the extreme, so all four are tried. The first one seeds the
  // range; otherwise the box would stretch to include 0.
  for (Vec2 corner : {r.min(), r.max(), Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y}}) {
    Vec3 p = transform().TransformPoint({corner.x, corner.y, 0});
    x0 = first ? p.x : std::min(x0, p.x);
    x1 = first ? p.x : std::max(x1, p.x);
    y0 = first ? p.y : std::min(y0, p.y);
    y1 = first ? p.y : std::max(y1, p.y);
    first = false;
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (!sprite_ || context.clippedAway()) return;
  Color color = color_;
  color.a *= context.alpha();
  if (color.a <= 0) return;
  if (grey()) color = Material::ToGrey(color);
  Quad quad{context.PixelCorners(transform(), LocalRect(*sprite_)), {0, 0}, {1, 1}, color};
  // Swapping texture coordinates mirrors the picture inside an unchanged quad, so a flip does not
  // move it about the pivot.
  if (flipX_) std::swap(quad.uvMin.x, quad.uvMax.x);
  if (flipY_) std::swap(quad.uvMin.y, quad.uvMax.y);
  context.renderer().DrawQuad({sprite_.get(), grey()}, quad);
}

}  // namespace engine
