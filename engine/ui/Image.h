#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A picture in a UI rectangle: a sprite stretched over the rectangle (or a
// flat colour when there is none), tinted by the colour. A filled image shows
// only part of it: a bar growing from one edge, or a pie swept around the
// centre, by the fill amount (0 to 1).
class Image : public Cloneable<Image, Graphic> {
 public:
  enum class FillMethod { None, Horizontal, Vertical, Radial360 };
  // Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
  // radial 0 bottom, 1 right, 2 top, 3 left.
  static constexpr int kOriginLeft = 0;
  static constexpr int kOriginRight = 1;
  static constexpr int kOriginBottom = 0;
  static constexpr int kOriginTop = 1;
  static constexpr int kRadialBottom = 0;
  static constexpr int kRadialRight = 1;
  static constexpr int kRadialTop = 2;
  static constexpr int kRadialLeft = 3;

  Image() = default;
  explicit Image(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1]; a value that is not a number counts as 0.
  void SetFillAmount(float amount);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  // Sizes the rectangle to the sprite's pixel size (at 100 pixels per unit).
  void SetNativeSize();

  void Draw(DrawContext& context) override;

 private:
  void DrawRadial(DrawContext& context, Color color);

  std::shared_ptr<const Sprite> sprite_;
  FillMethod fillMethod_ = FillMethod::None;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
};

}  // namespace engine
