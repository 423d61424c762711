/*
 * Fits root canvases to the screen, converts points between screen and world, and lists canvases
 * in drawing order. Scale factor and draw camera come from the root, so a nested canvas takes its
 * root's. Framing divides the screen by the scale to get the size, then puts the scale back
 * through the transform. It is a snapshot: apart from the camera's, the setters change nothing on
 * the transform until UpdateFraming runs again.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Canvas::worldCamera() const {
  return worldCamera_.get();
}

void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera_ = camera;
  UpdateFraming();
}

float Canvas::ScaleForScreen(Vec2 screen, Vec2 reference, float match) {
  // The logarithms need positive ratios, so an empty screen or reference gives a scale of 1.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  float t = std::clamp(match, 0.f, 1.f);
  // For a 2560x720 screen, a 1280x720 reference and a match of 0.5, the logarithms are 1 and 0,
  // the blend is 0.5 and the scale about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * t);
}

float Canvas::scaleFactor() const {
  // The root has no canvas above it, so this recursion ends after one step. The cast is there
  // because rootCanvas() is not const.
  if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
  // The framing divides by this value, so zero and negative factors are replaced by 1.
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_ > 0 ? constantScale_ : 1;
  Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  if (scaleMode_ == ScaleMode::Expand) {
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 ||
        screen.y <= 0)
      return 1;
    // A 1920x720 screen with a 1280x720 reference has ratios 1.5 and 1, so the scale is 1 and the
    // full height still fits.
    return std::min(screen.x / referenceResolution_.x, screen.y / referenceResolution_.y);
  }
  return ScaleForScreen(screen, referenceResolution_, match_);
}

bool Canvas::isRootCanvas() const {
  GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  // The loop goes on after a match, so the topmost canvas wins, not the nearest.
  for (GameObject* o = gameObject() ? gameObject()->parent() : nullptr; o; o = o->parent())
    if (Canvas* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

Camera* Canvas::drawCamera() const {
  if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->drawCamera();
  return renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
}

bool Canvas::hasLiveCamera() const {
  Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  if (root->renderMode_ != RenderMode::ScreenSpaceCamera) return true;
  Camera* camera = root->worldCamera_.get();
  // A missing camera counts as live because the canvas then draws as an overlay; only a camera
  // that is set but inactive or disabled hides it.
  return !camera || camera->isActiveAndEnabled();
}

void Canvas::UpdateFraming() {
  if (!gameObject() || !isRootCanvas()) return;
  Transform& t = transform();
  float s = scaleFactor();
  float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
  // With the pivot in the middle, the position set below is the centre of the canvas, not a
  // corner.
  t.SetPivot({0.5f, 0.5f});
  // At 1920x1080 and a scale of 1.5 the canvas is 1280x720 units, and the local scale brings it
  // back to 1920x1080 pixels.
  t.SetSize({width / s, height / s});
  t.SetRotation(0);

  Vec3 position{width / 2, height / 2, 0};
  float unit = s;  // world units per UI unit
  if (Camera* camera = drawCamera()) {
    Vec3 eye = camera->transform().position();
    position = {eye.x, eye.y, eye.z + planeDistance_};
    unit = s * camera->unitsPerPixel();
  }
  // World placement, whatever object the canvas hangs under.
  Vec3 parentScale = Vec3::One();
  if (Transform* parent = t.parent()) parentScale = parent->lossyScale();
  auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
  // Scales multiply down the tree, so the parent's is divided out to leave the canvas at this unit
  // size in the world. An axis where the parent's scale is 0 is left undivided.
  t.SetLocalScale(
      {divide(unit, parentScale.x), divide(unit, parentScale.y), divide(unit, parentScale.z)});
  t.SetPosition(position);
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* canvas : FindObjectsOfType<Canvas>())
    if (canvas->isRootCanvas()) canvas->UpdateFraming();
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
  if (Camera* camera = drawCamera())
    return camera->ScreenToWorldPoint({screen.x, screen.y, planeDistance_});
  return {screen.x, screen.y, 0};
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  if (Camera* camera = drawCamera()) return camera->WorldToScreenPoint(world).xy();
  return world.xy();
}

std::vector<Canvas*> Canvas::InDrawOrder() {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : FindObjectsOfType<Canvas>())
    if (canvas->isActiveAndEnabled() && canvas->drawsSeparately() && canvas->hasLiveCamera())
      canvases.push_back(canvas);
  struct Key {
    bool overlay;
    float depth;
    int order;
  };
  auto keyOf = [](Canvas* c) {
    Camera* camera = c->drawCamera();
    return Key{camera == nullptr, camera ? camera->depth() : 0.f, c->sortingOrder()};
  };
  // Overlays go last and so end on top. They all share depth 0, which leaves the sorting order to
  // decide between them; equal keys keep the order in which the canvases were found.
  std::stable_sort(canvases.begin(), canvases.end(), [&](Canvas* a, Canvas* b) {
    Key ka = keyOf(a), kb = keyOf(b);
    if (ka.overlay != kb.overlay) return !ka.overlay;
    if (ka.depth != kb.depth) return ka.depth < kb.depth;
    return ka.order < kb.order;
  });
  return canvases;
}

void Canvas::Awake() {
  transform().MakeRect();
  UpdateFraming();
}

}  // namespace engine
