#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

class DrawContext;
class GameObject;

// Clips everything below its object to the object's rectangle (the viewport
// of a scroll view). Masks nest: a child is clipped by every mask above it.
class RectMask : public Cloneable<RectMask> {
 public:
  // The clip in output pixels while drawing through the context.
  Rect PixelRect(const DrawContext& context) const;
  // Whether a screen point (pixels, y up) lies inside the mask.
  bool ContainsScreenPoint(Vec2 screen) const;
  // Whether every enabled mask on the object or above it lets the screen
  // point through, so a hit there may land on the object.
  static bool IsVisibleAt(const GameObject& object, Vec2 screen);

 protected:
  void Awake() override;
};

}  // namespace engine
