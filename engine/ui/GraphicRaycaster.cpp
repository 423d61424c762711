/*
 * Finds the topmost graphic under a screen point by following the drawing order backwards.
 * Canvases are tried from the last drawn to the first, each is walked depth first, and the first
 * hit ends the search. The blocking state is passed down by value, so a group affects its own
 * subtree and not its siblings.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {

Graphic* GraphicRaycaster::Raycast(Vec2 screen) {
  std::vector<Canvas*> canvases = Canvas::InDrawOrder();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (Graphic* hit = RaycastCanvas(**it, screen)) return hit;
  return nullptr;
}

Graphic* GraphicRaycaster::RaycastCanvas(const Canvas& canvas, Vec2 screen) {
  GameObject* root = canvas.gameObject();
  if (!root || !canvas.isActiveAndEnabled()) return nullptr;
  // A canvas nested under other UI still obeys the groups and masks above it.
  bool blocks = true;
  if (GameObject* parent = root->parent()) {
    if (!RectMask::IsVisibleAt(*parent, screen)) return nullptr;
    // The walk begins at the canvas's own object, so the groups above it must be folded into the
    // starting value here.
    blocks = CanvasGroup::BlocksRaycastsOf(*parent);
  }
  return Walk(*root, canvas, screen, blocks);
}

Graphic* GraphicRaycaster::Walk(const GameObject& object, const Canvas& canvas, Vec2 screen,
                                bool blocks) {
  if (!object.activeSelf()) return nullptr;
  // The starting canvas is exempt, or one that overrides sorting would reject itself in its own
  // turn.
  if (&object != canvas.gameObject()) {
    // Drawn in its own turn, or not at all.
    if (Canvas* nested = object.GetComponent<Canvas>())
      if (!nested->enabled() || nested->overrideSorting()) return nullptr;
  }
  // Groups and masks are settled before any graphic is tested, since they hold for the children
  // and for this object's own graphics.
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    if (auto* group = ComponentCast<CanvasGroup>(component.get()))
      blocks =
          group->ignoreParentGroups() ? group->blocksRaycasts() : blocks && group->blocksRaycasts();
    else if (auto* mask = ComponentCast<RectMask>(component.get()))
      if (!mask->ContainsScreenPoint(screen)) return nullptr;
  }
  // What is drawn last lies on top: later children, then children over the
  // object's own graphics.
  for (int i = object.childCount() - 1; i >= 0; --i)
    if (Graphic* hit = Walk(*object.GetChild(i), canvas, screen, blocks)) return hit;
  // Tested only after the children, because a group further down that ignores its parents can turn
  // blocking back on.
  if (!blocks) return nullptr;
  const auto& components = object.components();
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    auto* graphic = ComponentCast<Graphic>(it->get());
    if (graphic && graphic->enabled() && graphic->raycastTarget() &&
        graphic->ContainsScreenPoint(screen))
      return graphic;
  }
  return nullptr;
}

}  // namespace engine
