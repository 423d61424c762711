#pragma once

#include <functional>
#include <vector>

#include "engine/Color.h"
#include "engine/Vec2.h"
#include "engine/sprites/PixelImage.h"

// Paints the game's placeholder art straight into a picture: shapes given by
// their signed distance (negative inside), so every edge is smoothed over one
// pixel, filled with a flat colour, a vertical gradient or a colour by
// position, and laid over what is there. Pixel coordinates run from the
// top-left corner, y down. Painting the same calls gives the same pixels.
class PixelCanvas {
 public:
  // A rectangle in pixels from its top-left corner.
  struct Box {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
  };
  using Distance = std::function<float(engine::Vec2)>;
  using Paint = std::function<engine::Color(engine::Vec2)>;

  // Paints into the picture, which keeps its size (at least 1 x 1).
  explicit PixelCanvas(engine::PixelImage& image);

  int width() const { return width_; }
  int height() const { return height_; }
  float w() const { return static_cast<float>(width_); }
  float h() const { return static_cast<float>(height_); }
  // The largest centred square, for icons drawn in a unit square.
  Box Square(float inset = 0) const;
  // A point of a box given in its unit square (0..1 across and down).
  static engine::Vec2 At(const Box& box, float u, float v);

  // A rounded rectangle, with a vertical gradient from top to bottom.
  void RoundRect(const Box& box, float radius, engine::Color top, engine::Color bottom);
  void RoundRect(const Box& box, float radius, engine::Color color) {
    RoundRect(box, radius, color, color);
  }
  // The outline of a rounded rectangle, drawn inside the box.
  void RoundRectBorder(const Box& box, float radius, float thickness, engine::Color color);
  // Any shape inside its bounds, flat, as a vertical gradient over the
  // bounds, or coloured by position.
  void Shape(const Box& bounds, const Distance& distance, engine::Color color);
  void Shape(const Box& bounds, const Distance& distance, engine::Color top, engine::Color bottom);
  void Shape(const Box& bounds, const Distance& distance, const Paint& paint);
  // The outline of a shape: the band where the distance lies within
  // thickness inside the edge.
  void Outline(const Box& bounds, const Distance& distance, float thickness, engine::Color color);

  // Common shapes.
  void Circle(engine::Vec2 centre, float radius, engine::Color color);
  void Polygon(const std::vector<engine::Vec2>& points, engine::Color color);
  void Polygon(const std::vector<engine::Vec2>& points, engine::Color top, engine::Color bottom);
  void Line(engine::Vec2 a, engine::Vec2 b, float thickness, engine::Color color);
  // Lays another picture over this one with its top-left corner at a pixel;
  // what falls outside is left out.
  void Stamp(const engine::PixelImage& picture, int left, int top);

  // Signed distances.
  static float CircleDistance(engine::Vec2 p, engine::Vec2 centre, float radius);
  static float BoxDistance(engine::Vec2 p, const Box& box, float radius);
  static float SegmentDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b);
  static float PolygonDistance(engine::Vec2 p, const std::vector<engine::Vec2>& points);
  static Box BoundsOf(const std::vector<engine::Vec2>& points);
  // The points of a star or a regular polygon around a centre, the first
  // pointing up.
  static std::vector<engine::Vec2> StarPoints(engine::Vec2 centre, float outer, float inner,
                                              int points);
  static std::vector<engine::Vec2> RegularPolygon(engine::Vec2 centre, float radius, int sides,
                                                  float turnDegrees = 0);

  // Colour helpers: toward white (amount > 0) or black (amount < 0).
  static engine::Color Shade(engine::Color color, float amount);
  static engine::Color WithAlpha(engine::Color color, float alpha);

 private:
  // Lays a colour over one pixel with the given coverage.
  void Blend(int x, int y, engine::Color color, float coverage);
  void Rows(const Box& bounds, int& x0, int& y0, int& x1, int& y1) const;
  void FillSpan(int first, int last, int y, engine::Color color);
  static void InnerSpan(const Box& box, float radius, int y, int& first, int& last);

  engine::PixelImage& image_;
  int width_;
  int height_;
};
