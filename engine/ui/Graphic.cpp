/*
 * Gives drawable UI elements their shared material fallback, their hit test in the owning canvas's
 * world space and their final draw colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Graphic::SetMaterial(std::shared_ptr<const Material> material) {
  material_ = material ? std::move(material) : Material::Default();
}

Canvas* Graphic::canvas() const {
  return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

bool Graphic::ContainsScreenPoint(Vec2 screen) const {
  Canvas* owner = canvas();
  // Without a canvas, pixels are taken as world units, just as an overlay canvas does.
  Vec3 world = owner ? owner->ScreenToWorld(screen) : Vec3{screen.x, screen.y, 0};
  return transform().worldRect().Contains(world.xy());
}

Color Graphic::DrawColor(const DrawContext& context, Color color) const {
  color.a *= context.alpha();
  return grey() ? Material::ToGrey(color) : color;
}

}  // namespace engine
