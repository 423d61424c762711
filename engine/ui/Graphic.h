#pragma once

#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"

namespace engine {

class Canvas;
class DrawContext;
struct Quad;

// Something a canvas draws in its object's rectangle: an image or a text. It
// has a colour, a material (normal or grey), and says whether pointer hits
// land on it (raycastTarget). Graphics draw in the canvas's tree order.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  virtual void SetColor(Color color) { color_ = color; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  const std::shared_ptr<const Material>& material() const { return material_; }
  // Null restores the default material.
  void SetMaterial(std::shared_ptr<const Material> material);
  bool grey() const { return material_ && material_->grey(); }

  // The nearest canvas above (or on) this object, or null.
  Canvas* canvas() const;
  Transform& rectTransform() const { return transform(); }
  // The rectangle in local units, relative to the pivot.
  Rect rect() const { return transform().rect(); }
  // Whether a screen point (pixels, y up) falls in the rectangle as its
  // canvas shows it.
  bool ContainsScreenPoint(Vec2 screen) const;

  virtual void Draw(DrawContext& context) = 0;

 protected:
  void Awake() override { transform().MakeRect(); }
  // The colour to draw with: own colour times the inherited alpha, grey when
  // the material asks.
  Color DrawColor(const DrawContext& context, Color color) const;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  std::shared_ptr<const Material> material_ = Material::Default();
};

}  // namespace engine
