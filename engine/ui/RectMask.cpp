/*
 * Gives the clip rectangle for drawing and the matching test for hits. PixelRect works in output
 * pixels through the draw context, while ContainsScreenPoint goes through the canvas to world
 * space.
 */
#include "engine/ui/RectMask.h"

#include "engine/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectMask::Awake() {
  transform().MakeRect();
}

Rect RectMask::PixelRect(const DrawContext& context) const {
  return DrawContext::Bounds(context.PixelCorners(transform(), transform().rect()));
}

bool RectMask::ContainsScreenPoint(Vec2 screen) const {
  Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  // With no canvas above, screen coordinates are taken as world coordinates.
  Vec3 world = canvas ? canvas->ScreenToWorld(screen) : Vec3{screen.x, screen.y, 0};
  return transform().worldRect().Contains(world.xy());
}

bool RectMask::IsVisibleAt(const GameObject& object, Vec2 screen) {
  // Starts at the object itself; disabled masks are passed over.
  for (const GameObject* o = &object; o; o = o->parent())
    for (RectMask* mask : o->GetComponents<RectMask>())
      if (mask->enabled() && !mask->ContainsScreenPoint(screen)) return false;
  return true;
}

}  // namespace engine
