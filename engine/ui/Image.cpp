/*
 * Draws a sprite or a flat colour as a whole quad, a bar cut at the fill edge, or a pie. Draw
 * returns early when nothing would show, then chooses the path from the fill method and amount.
 * FillGeometry gives the filled part in a unit square with y up, which is mapped onto the
 * rectangle for position and onto the texture for uv.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/FillGeometry.h"

namespace engine {
namespace {

// A sub-rectangle of r given in r's unit square.
Rect SubRect(const Rect& r, const Rect& unit) {
  return {r.x + unit.x * r.width, r.y + unit.y * r.height, unit.width * r.width,
          unit.height * r.height};
}

}  // namespace

void Image::SetFillAmount(float amount) {
  // NaN is tested first because its comparisons are all false, so clamp would hand it back
  // unchanged.
  fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  // A size of 64 stays 64 at 100 pixels per unit and becomes 128 at 50.
  transform().SetSize(sprite_->size() * (100.f / sprite_->pixelsPerUnit()));
}

void Image::Draw(DrawContext& context) {
  Color color = DrawColor(context, this->color());
  if (color.a <= 0 || context.clippedAway()) return;
  Rect r = rect();
  TextureRef texture{sprite_.get(), grey()};
  Renderer& renderer = context.renderer();

  if (fillMethod_ == FillMethod::None || fillAmount_ >= 1) {
    renderer.DrawQuad(texture, {context.PixelCorners(transform(), r), {0, 0}, {1, 1}, color});
    return;
  }
  if (fillAmount_ <= 0) return;
  if (fillMethod_ == FillMethod::Radial360) {
    DrawRadial(context, color);
    return;
  }

  Rect unit = fillMethod_ == FillMethod::Horizontal
                  ? FillGeometry::Horizontal(fillAmount_, fillOrigin_)
                  : FillGeometry::Vertical(fillAmount_, fillOrigin_);
  auto full = context.PixelCorners(transform(), r);
  auto shown = context.PixelCorners(transform(), SubRect(r, unit));
  if (DrawContext::IsAxisAligned(full)) {
    // Cutting the whole picture at the fill edge keeps the shape's corners.
    std::optional<Rect> before = context.clip();
    context.SetClip(DrawContext::Intersect(before, DrawContext::Bounds(shown)));
    if (!context.clippedAway()) renderer.DrawQuad(texture, {full, {0, 0}, {1, 1}, color});
    // The narrowed clip must not outlive this quad, or later drawing would be cut too.
    context.SetClip(before);
  } else {
    // Texture v runs downwards, the unit square upwards.
    Vec2 uvMin{unit.x, 1 - (unit.y + unit.height)};
    // A quarter filled from the bottom (y 0, height 0.25) takes v from 0.75 to 1.
    Vec2 uvMax{unit.x + unit.width, 1 - unit.y};
    renderer.DrawQuad(texture, {shown, uvMin, uvMax, color});
  }
}

void Image::DrawRadial(DrawContext& context, Color color) {
  std::vector<Vec2> fan = FillGeometry::Radial360(fillAmount_, fillOrigin_, fillClockwise_);
  if (fan.size() < 3) return;
  Rect r = rect();
  auto vertex = [&](Vec2 unit) {
    Vec3 local{r.x + unit.x * r.width, r.y + unit.y * r.height, 0};
    return Vertex{context.ToPixels(transform().TransformPoint(local)), {unit.x, 1 - unit.y}, color};
  };
  std::vector<Vertex> vertices;
  // A fan of n points makes n - 2 triangles that share fan[0].
  vertices.reserve((fan.size() - 2) * 3);
  Vertex centre = vertex(fan[0]);
  for (size_t i = 2; i < fan.size(); ++i) {
    vertices.push_back(centre);
    vertices.push_back(vertex(fan[i - 1]));
    vertices.push_back(vertex(fan[i]));
  }
  context.renderer().DrawTriangles({sprite_.get(), grey()}, vertices);
}

}  // namespace engine
