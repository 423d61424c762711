#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

class Sprite;

// One corner of a triangle: a position in output pixels (origin at the
// top-left, y down), a texture coordinate in [0, 1] (v down) and a colour that
// multiplies the texture.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// What a draw samples: nothing (a flat colour) or a sprite, which is its PNG
// or, for a sprite that no file provides, its rounded placeholder shape. With
// grey set the picture is drawn in shades of grey.
struct TextureRef {
  const Sprite* sprite = nullptr;
  bool grey = false;
};

// A picture-shaped quadrilateral on the output: its corners in pixels in the
// order top-left, top-right, bottom-right, bottom-left of the picture; the
// texture region from uvMin to uvMax (a max below its min flips); the colour.
struct Quad {
  std::array<Vec2, 4> corners;
  Vec2 uvMin{0, 0};
  Vec2 uvMax{1, 1};
  Color color;
};

// A piece of text in one style, rasterised by the font system at pixelSize.
struct TextRun {
  std::string text;
  int pixelSize = 16;
  bool bold = false;
};

// Where frames are drawn. The draw pass turns scenes into these calls; the
// SDL backend puts them in a window or an offscreen surface, the null backend
// only records them. All positions are output pixels, y down.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;

  virtual void BeginFrame(Color background) = 0;
  virtual void EndFrame() = 0;

  // Limits the following draws to a pixel rectangle (x, y is its top-left
  // corner); nullopt draws everywhere. An empty rectangle draws nothing.
  virtual void SetClip(const std::optional<Rect>& clip) = 0;

  virtual void DrawQuad(const TextureRef& texture, const Quad& quad) = 0;
  // Every three vertices make a triangle.
  virtual void DrawTriangles(const TextureRef& texture, const std::vector<Vertex>& vertices) = 0;
  // Draws a run with its top-left corner at topLeft (the top of the font's
  // line box, not of the glyphs).
  virtual void DrawText(const TextRun& run, Vec2 topLeft, Color color) = 0;

  // Writes what has been drawn as a PNG file. False with a message on failure.
  virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
};

}  // namespace engine
