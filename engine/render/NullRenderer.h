#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A renderer that draws nothing and remembers the calls of the last frame, for
// tests that check what would be drawn (order, colours, clipping) without
// looking at pixels.
class NullRenderer : public Renderer {
 public:
  struct Command {
    enum class Kind { Quad, Triangles, Text };
    Kind kind = Kind::Quad;
    std::string sprite;  // sprite name, empty for flat colour
    std::string text;    // for text runs
    Color color;
    bool grey = false;
    Rect bounds;  // pixels covered, before clipping
    std::optional<Rect> clip;
  };

  NullRenderer(int width = 1280, int height = 720) : width_(width), height_(height) {}

  int width() const override { return width_; }
  int height() const override { return height_; }
  void Resize(int width, int height);

  void BeginFrame(Color background) override;
  void EndFrame() override {}
  void SetClip(const std::optional<Rect>& clip) override { clip_ = clip; }
  void DrawQuad(const TextureRef& texture, const Quad& quad) override;
  void DrawTriangles(const TextureRef& texture, const std::vector<Vertex>& vertices) override;
  void DrawText(const TextRun& run, Vec2 topLeft, Color color) override;
  bool SaveScreenshot(const std::string& path, std::string& error) override;

  const std::vector<Command>& commands() const { return commands_; }
  Color background() const { return background_; }
  int frames() const { return frames_; }

 private:
  int width_;
  int height_;
  int frames_ = 0;
  Color background_;
  std::optional<Rect> clip_;
  std::vector<Command> commands_;
};

}  // namespace engine
