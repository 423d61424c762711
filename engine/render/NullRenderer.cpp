/*
 * Turns draw calls into Command records that copy the state they depend on. BeginFrame empties the
 * list and drops the clip, SetClip changes what later commands store, and EndFrame does nothing,
 * so the list stays readable until the next BeginFrame.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

#include "engine/render/DrawContext.h"
#include "engine/sprites/Sprite.h"

namespace engine {

void NullRenderer::Resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void NullRenderer::BeginFrame(Color background) {
  ++frames_;
  background_ = background;
  clip_.reset();
  commands_.clear();
}

void NullRenderer::DrawQuad(const TextureRef& texture, const Quad& quad) {
  Command command;
  command.kind = Command::Kind::Quad;
  // The name is copied, so a command does not need the sprite to live on.
  if (texture.sprite) command.sprite = texture.sprite->name();
  command.color = quad.color;
  command.grey = texture.grey;
  command.bounds = DrawContext::Bounds(quad.corners);
  command.clip = clip_;
  commands_.push_back(std::move(command));
}

void NullRenderer::DrawTriangles(const TextureRef& texture, const std::vector<Vertex>& vertices) {
  // The code below reads vertices[0], so an empty list must stop here.
  if (vertices.empty()) return;
  Command command;
  command.kind = Command::Kind::Triangles;
  if (texture.sprite) command.sprite = texture.sprite->name();
  // Only the first vertex's colour is recorded, even for a gradient.
  command.color = vertices[0].color;
  command.grey = texture.grey;
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (const Vertex& v : vertices) {
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y);
    y1 = std::max(y1, v.position.y);
  }
  command.bounds = {x0, y0, x1 - x0, y1 - y0};
  command.clip = clip_;
  commands_.push_back(std::move(command));
}

void NullRenderer::DrawText(const TextRun& run, Vec2 topLeft, Color color) {
  Command command;
  command.kind = Command::Kind::Text;
  command.text = run.text;
  command.color = color;
  // Text is not measured here: the width stays 0 and the pixel size stands for the height.
  command.bounds = {topLeft.x, topLeft.y, 0, static_cast<float>(run.pixelSize)};
  command.clip = clip_;
  commands_.push_back(std::move(command));
}

bool NullRenderer::SaveScreenshot(const std::string& path, std::string& error) {
  error = "the null renderer has no pixels to write to " + path;
  return false;
}

}  // namespace engine
