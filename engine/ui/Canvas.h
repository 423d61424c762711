#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine {

class Camera;

// The root of a UI tree. A root canvas frames itself over the whole screen
// each frame: its rectangle is the screen divided by the scale factor, so a
// layout made for the reference resolution keeps its proportions on any
// window ("scale with screen size", matching width, height or a blend of the
// two). Overlay canvases lie in screen pixels; camera canvases lie in the
// world seen by their camera, so ScreenToWorldPoint of that camera lands on
// their elements. Canvases draw by sorting order (camera canvases by their
// camera's depth first, overlay canvases last); a nested canvas draws with
// its parent unless it overrides sorting.
class Canvas : public Cloneable<Canvas> {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
  // Expand scales with the screen so that the whole reference resolution
  // stays on screen: the smaller of the width and height ratios.
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, Expand };

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  // The camera of a camera canvas; without one it draws as an overlay.
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance) { planeDistance_ = distance; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool override) { overrideSorting_ = override; }

  ScaleMode scaleMode() const { return scaleMode_; }
  void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
  Vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 resolution) { referenceResolution_ = resolution; }
  // 0 matches the width, 1 the height, between blends them.
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { match_ = match; }
  // Screen pixels per UI unit. Set it for constant pixel size; computed from
  // the screen when scaling with screen size; a nested canvas uses its root's.
  float scaleFactor() const;
  void SetScaleFactor(float factor) { constantScale_ = factor; }

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Whether this canvas draws as its own layer (a root, or sorting override).
  bool drawsSeparately() const { return isRootCanvas() || overrideSorting_; }
  // The camera its tree is drawn through: null for overlays.
  Camera* drawCamera() const;
  // False when its camera is switched off, which hides the canvas.
  bool hasLiveCamera() const;

  // Places a root canvas over the current screen (a nested one is left).
  void UpdateFraming();
  // Frames every root canvas of the loaded scenes.
  static void ForceUpdateCanvases();
  // The scale of "scale with screen size": the logarithmic blend of the
  // width and height ratios, so halving one and doubling the other with a
  // match of 0.5 keeps 1.
  static float ScaleForScreen(Vec2 screen, Vec2 reference, float match);

  // A screen point (pixels, y up) in this canvas's world space, where its
  // elements' worldRect() lies, and back.
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec3 world) const;

  // Canvases that draw on their own, active and enabled, in drawing order
  // (the last is on top).
  static std::vector<Canvas*> InDrawOrder();

 protected:
  void Awake() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera_;
  float planeDistance_ = 100;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution_{1280, 720};
  float match_ = 0.5f;
  float constantScale_ = 1;
};

}  // namespace engine
