/*
 * Paints a frame from back to front: the world's sprites, then the canvases over them. DrawFrame
 * wraps DrawScenes in the renderer's BeginFrame and EndFrame; a caller that needs the picture
 * before it is shown makes those calls itself. DrawCanvas works out the alpha and clip inherited
 * from above the canvas, and Walk carries them down the tree.
 */
#include "engine/render/DrawPass.h"

#include "engine/ui/DrawnTexts.h"
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawnTexts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

constexpr Color kNoCameraBackground{0, 0, 0, 1};

// Draws one object and then its children, so children lie over their parent. Alpha and clip are
// passed by value: what a subtree changes does not reach its siblings.
void Walk(GameObject& object, DrawContext& context, const Canvas& canvas, float alpha,
          std::optional<Rect> clip) {
  if (!object.activeSelf()) return;
  if (&object != canvas.gameObject()) {
    // A nested canvas that sorts on its own is drawn in its own turn.
    if (Canvas* nested = object.GetComponent<Canvas>())
      if (!nested->enabled() || nested->overrideSorting()) return;
  }
  // Groups, layouts and masks are handled before any graphic draws, so a graphic listed ahead of a
  // mask on the same object is still clipped. A group of 0.5 under an inherited 0.5 gives 0.25, or
  // 0.5 if it ignores its parents.
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    if (auto* group = ComponentCast<CanvasGroup>(component.get()))
      alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
    else if (auto* layout = ComponentCast<LayoutGroup>(component.get()))
      layout->SetLayout();
    else if (auto* mask = ComponentCast<RectMask>(component.get()))
      clip = DrawContext::Intersect(clip, mask->PixelRect(context));
  }
  // A transparent group or a closed mask hides the whole subtree.
  if (alpha <= 0) return;
  if (clip && (clip->width <= 0 || clip->height <= 0)) return;

  context.SetAlpha(alpha);
  // The context may still hold the clip of a sibling's subtree; comparing restores the right one
  // and skips needless renderer calls.
  if (context.clip() != clip) context.SetClip(clip);
  for (const auto& component : object.components())
    if (auto* graphic = ComponentCast<Graphic>(component.get()); graphic && graphic->enabled())
      graphic->Draw(context);
  for (int i = 0; i < object.childCount(); ++i)
    Walk(*object.GetChild(i), context, canvas, alpha, clip);
}

}  // namespace

Color DrawPass::BackgroundColor() {
  Camera* camera = Camera::main();
  return camera ? camera->backgroundColor() : kNoCameraBackground;
}

void DrawPass::DrawFrame(Renderer& renderer) {
  Screen::SetSize(renderer.width(), renderer.height());
  renderer.BeginFrame(BackgroundColor());
  DrawScenes(renderer);
  renderer.EndFrame();
}

void DrawPass::DrawScenes(Renderer& renderer) {
  // The canvases are framed from the screen size, so it must be set before they are updated below.
  Screen::SetSize(renderer.width(), renderer.height());
  DrawnTexts::BeginFrame();
  Canvas::ForceUpdateCanvases();
  if (Camera* camera = Camera::main()) DrawWorld(renderer, *camera);
  for (Canvas* canvas : Canvas::InDrawOrder()) DrawCanvas(renderer, *canvas);
  // The last canvas may leave its clip on the renderer, where it would limit later drawing.
  renderer.SetClip(std::nullopt);
}

std::vector<SpriteRenderer*> DrawPass::SpritesInDrawOrder() {
  std::vector<SpriteRenderer*> sprites;
  for (SpriteRenderer* sprite : FindObjectsOfType<SpriteRenderer>())
    if (sprite->isActiveAndEnabled() && sprite->sprite()) sprites.push_back(sprite);
  std::vector<std::pair<int, SpriteRenderer*>> keyed;
  keyed.reserve(sprites.size());
  // The layer index is looked up once per sprite here, not in every comparison of the sort.
  for (SpriteRenderer* sprite : sprites) keyed.push_back({sprite->sortingLayerIndex(), sprite});
  // The sort must be stable: sprites equal in layer and order keep the order in which they were
  // found.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second->sortingOrder() < b.second->sortingOrder();
  });
  for (size_t i = 0; i < keyed.size(); ++i) sprites[i] = keyed[i].second;
  return sprites;
}

void DrawPass::DrawWorld(Renderer& renderer, const Camera& camera) {
  DrawContext context(renderer, &camera);
  // A new context starts without a clip, but the renderer may still hold one from earlier drawing.
  context.SetClip(std::nullopt);
  for (SpriteRenderer* sprite : SpritesInDrawOrder()) sprite->Draw(context);
}

void DrawPass::DrawCanvas(Renderer& renderer, Canvas& canvas) {
  DrawContext context(renderer, canvas.drawCamera());
  GameObject& root = *canvas.gameObject();
  // A nested canvas still fades and clips with what lies above it.
  float alpha = 1;
  std::optional<Rect> clip;
  // The search starts at the parent because Walk applies the root's own group and masks; starting
  // at the root would count its alpha twice.
  if (GameObject* parent = root.parent()) {
    alpha = CanvasGroup::AlphaOf(*parent);
    for (GameObject* o = parent; o; o = o->parent())
      for (RectMask* mask : o->GetComponents<RectMask>())
        if (mask->enabled()) clip = DrawContext::Intersect(clip, mask->PixelRect(context));
  }
  context.SetClip(clip);
  Walk(root, context, canvas, alpha, clip);
}

}  // namespace engine
