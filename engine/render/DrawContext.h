#pragma once

#include <array>
#include <optional>

#include "engine/Rect.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class Transform;

// What a graphic needs while it draws: the renderer, how world points land on
// the output (through a camera, or for overlay canvases world units are
// screen pixels), the alpha inherited from canvas groups and the clip
// inherited from masks.
class DrawContext {
 public:
  DrawContext(Renderer& renderer, const Camera* camera) : renderer_(renderer), camera_(camera) {}

  Renderer& renderer() const { return renderer_; }
  const Camera* camera() const { return camera_; }
  // Output pixel (y down) of a world point.
  Vec2 ToPixels(Vec3 world) const;
  // The output corners of a rectangle in a transform's local space, in the
  // order top-left, top-right, bottom-right, bottom-left.
  std::array<Vec2, 4> PixelCorners(const Transform& transform, const Rect& local) const;

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  // The pixel rectangle drawing is limited to, or none; also set on the
  // renderer.
  const std::optional<Rect>& clip() const { return clip_; }
  void SetClip(const std::optional<Rect>& clip);
  // True when the clip leaves nothing to draw.
  bool clippedAway() const { return clip_ && (clip_->width <= 0 || clip_->height <= 0); }

  static std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect);
  // Bounding pixel rectangle of the four corners.
  static Rect Bounds(const std::array<Vec2, 4>& corners);
  // Whether the corners form an unrotated rectangle (possibly mirrored).
  static bool IsAxisAligned(const std::array<Vec2, 4>& corners);

 private:
  Renderer& renderer_;
  const Camera* camera_;
  float alpha_ = 1;
  std::optional<Rect> clip_;
};

}  // namespace engine
