#pragma once

#include <vector>

#include "engine/Color.h"

namespace engine {

class Canvas;
class Camera;
class Renderer;
class SpriteRenderer;

// Draws the loaded scenes: the background, the world's sprite renderers
// through the main camera (by sorting layer, then order, then tree order),
// then every canvas in canvas order, each tree in sibling order with canvas
// group alpha and rect mask clipping. Canvases are framed for the renderer's
// size first.
class DrawPass {
 public:
  // A whole frame: BeginFrame, the scenes, EndFrame.
  static void DrawFrame(Renderer& renderer);
  // The scenes only, between BeginFrame and EndFrame.
  static void DrawScenes(Renderer& renderer);
  // What the frame is cleared to: the main camera's background colour.
  static Color BackgroundColor();
  static void DrawWorld(Renderer& renderer, const Camera& camera);
  static void DrawCanvas(Renderer& renderer, Canvas& canvas);

  // The active, enabled sprite renderers in drawing order.
  static std::vector<SpriteRenderer*> SpritesInDrawOrder();
};

}  // namespace engine
