#pragma once

#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"

namespace engine {

class DrawContext;
class Sprite;

// Draws a sprite in the world at its object's transform (size from the
// sprite's pixels per unit, times the scale), seen through the main camera.
// Sprite renderers draw by sorting layer, then sorting order, then tree
// order; the colour tints it, flips mirror it, the grey material greys it.
class SpriteRenderer : public Cloneable<SpriteRenderer> {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int sortingLayerIndex() const { return SortingLayer::IndexOf(sortingLayerName_); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  const std::shared_ptr<const Material>& material() const { return material_; }
  // Null restores the default material.
  void SetMaterial(std::shared_ptr<const Material> material);
  bool grey() const { return material_ && material_->grey(); }

  // The sprite's area in world units (axis-aligned); empty without a sprite.
  Rect bounds() const;

  void Draw(DrawContext& context);

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  std::string sortingLayerName_ = SortingLayer::kDefault;
  int sortingOrder_ = 0;
  std::shared_ptr<const Material> material_ = Material::Default();
};

}  // namespace engine
