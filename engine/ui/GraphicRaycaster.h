#pragma once

#include "engine/Vec2.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// Finds the graphic a pointer lands on: canvases from the one drawn last
// (highest sorting) down, and within a canvas the graphic drawn last (later
// siblings lie over earlier ones, children over their parent). A graphic is
// hit only where its rectangle contains the point and it is a raycast target;
// a canvas group that does not block raycasts lets the point through its
// whole subtree, and a rect mask hides the parts of its subtree outside it.
class GraphicRaycaster {
 public:
  // Screen point in pixels from the lower-left corner, y up.
  static Graphic* Raycast(Vec2 screen);
  // The same within one canvas and the nested canvases it draws with it.
  static Graphic* RaycastCanvas(const Canvas& canvas, Vec2 screen);

 private:
  static Graphic* Walk(const GameObject& object, const Canvas& canvas, Vec2 screen, bool blocks);
};

}  // namespace engine
