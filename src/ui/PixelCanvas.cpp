#include "ui/PixelCanvas.h"

#include <algorithm>
#include <cmath>

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;

float Coverage(float distance) {
  return std::clamp(0.5f - distance, 0.f, 1.f);
}

}  // namespace

PixelCanvas::PixelCanvas(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0.f) {}

PixelCanvas::Box PixelCanvas::Square(float inset) const {
  float side = std::min(w(), h()) - 2 * inset;
  return {(w() - side) / 2, (h() - side) / 2, side, side};
}

Vec2 PixelCanvas::At(const Box& box, float u, float v) {
  return {box.x + u * box.w, box.y + v * box.h};
}

void PixelCanvas::Rows(const Box& bounds, int& x0, int& y0, int& x1, int& y1) const {
  x0 = std::max(0, static_cast<int>(std::floor(bounds.x - 1)));
  y0 = std::max(0, static_cast<int>(std::floor(bounds.y - 1)));
  x1 = std::min(width_, static_cast<int>(std::ceil(bounds.x + bounds.w + 1)));
  y1 = std::min(height_, static_cast<int>(std::ceil(bounds.y + bounds.h + 1)));
}

void PixelCanvas::Blend(int x, int y, Color color, float coverage) {
  float a = color.a * coverage;
  if (a <= 0) return;
  float* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  float keep = 1 - a;
  p[0] = color.r * a + p[0] * keep;
  p[1] = color.g * a + p[1] * keep;
  p[2] = color.b * a + p[2] * keep;
  p[3] = a + p[3] * keep;
}

void PixelCanvas::RoundRect(const Box& box, float radius, Color top, Color bottom) {
  int x0, y0, x1, y1;
  Rows(box, x0, y0, x1, y1);
  radius = std::clamp(radius, 0.f, std::min(box.w, box.h) / 2);
  for (int y = y0; y < y1; ++y) {
    float t = box.h > 0 ? std::clamp((y + 0.5f - box.y) / box.h, 0.f, 1.f) : 0;
    Color color = Color::Lerp(top, bottom, t);
    for (int x = x0; x < x1; ++x) {
      float d = BoxDistance({x + 0.5f, y + 0.5f}, box, radius);
      if (d < 0.5f) Blend(x, y, color, Coverage(d));
    }
  }
}

void PixelCanvas::RoundRectBorder(const Box& box, float radius, float thickness, Color color) {
  int x0, y0, x1, y1;
  Rows(box, x0, y0, x1, y1);
  radius = std::clamp(radius, 0.f, std::min(box.w, box.h) / 2);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      float d = BoxDistance({x + 0.5f, y + 0.5f}, box, radius);
      // Inside the outer edge and outside the inner one.
      float band = std::max(d, -d - thickness);
      if (band < 0.5f) Blend(x, y, color, Coverage(band));
    }
  }
}

void PixelCanvas::Shape(const Box& bounds, const Distance& distance, Color color) {
  Shape(bounds, distance, color, color);
}

void PixelCanvas::Shape(const Box& bounds, const Distance& distance, Color top, Color bottom) {
  int x0, y0, x1, y1;
  Rows(bounds, x0, y0, x1, y1);
  for (int y = y0; y < y1; ++y) {
    float t = bounds.h > 0 ? std::clamp((y + 0.5f - bounds.y) / bounds.h, 0.f, 1.f) : 0;
    Color color = Color::Lerp(top, bottom, t);
    for (int x = x0; x < x1; ++x) {
      float d = distance({x + 0.5f, y + 0.5f});
      if (d < 0.5f) Blend(x, y, color, Coverage(d));
    }
  }
}

void PixelCanvas::Shape(const Box& bounds, const Distance& distance, const Paint& paint) {
  int x0, y0, x1, y1;
  Rows(bounds, x0, y0, x1, y1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Vec2 p{x + 0.5f, y + 0.5f};
      float d = distance(p);
      if (d < 0.5f) Blend(x, y, paint(p), Coverage(d));
    }
  }
}

void PixelCanvas::Outline(const Box& bounds, const Distance& distance, float thickness,
                          Color color) {
  Shape(bounds, [&](Vec2 p) {
    float d = distance(p);
    return std::max(d, -d - thickness);
  }, color);
}

void PixelCanvas::Circle(Vec2 centre, float radius, Color color) {
  Shape({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius},
        [&](Vec2 p) { return CircleDistance(p, centre, radius); }, color);
}

void PixelCanvas::Polygon(const std::vector<Vec2>& points, Color color) {
  Polygon(points, color, color);
}

void PixelCanvas::Polygon(const std::vector<Vec2>& points, Color top, Color bottom) {
  if (points.size() < 3) return;
  Shape(BoundsOf(points), [&](Vec2 p) { return PolygonDistance(p, points); }, top, bottom);
}

void PixelCanvas::Line(Vec2 a, Vec2 b, float thickness, Color color) {
  float r = thickness / 2;
  Box bounds{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::abs(a.x - b.x) + thickness,
             std::abs(a.y - b.y) + thickness};
  Shape(bounds, [&](Vec2 p) { return SegmentDistance(p, a, b) - r; }, color);
}

float PixelCanvas::CircleDistance(Vec2 p, Vec2 centre, float radius) {
  return (p - centre).Length() - radius;
}

float PixelCanvas::BoxDistance(Vec2 p, const Box& box, float radius) {
  float hx = box.w / 2, hy = box.h / 2;
  float qx = std::abs(p.x - (box.x + hx)) - (hx - radius);
  float qy = std::abs(p.y - (box.y + hy)) - (hy - radius);
  float outside = std::sqrt(std::max(qx, 0.f) * std::max(qx, 0.f) +
                            std::max(qy, 0.f) * std::max(qy, 0.f));
  return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

float PixelCanvas::SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float len2 = ab.x * ab.x + ab.y * ab.y;
  float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.f, 1.f) : 0;
  return (ap - ab * t).Length();
}

float PixelCanvas::PolygonDistance(Vec2 p, const std::vector<Vec2>& points) {
  float best = 1e30f;
  bool inside = false;
  size_t n = points.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    Vec2 a = points[j], b = points[i];
    best = std::min(best, SegmentDistance(p, a, b));
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
      inside = !inside;
  }
  return inside ? -best : best;
}

PixelCanvas::Box PixelCanvas::BoundsOf(const std::vector<Vec2>& points) {
  if (points.empty()) return {};
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (Vec2 p : points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Vec2> PixelCanvas::StarPoints(Vec2 centre, float outer, float inner, int points) {
  std::vector<Vec2> out;
  for (int i = 0; i < points * 2; ++i) {
    float angle = -kPi / 2 + i * kPi / points;
    float r = i % 2 == 0 ? outer : inner;
    out.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
  }
  return out;
}

std::vector<Vec2> PixelCanvas::RegularPolygon(Vec2 centre, float radius, int sides,
                                              float turnDegrees) {
  std::vector<Vec2> out;
  for (int i = 0; i < sides; ++i) {
    float angle = -kPi / 2 + turnDegrees * kPi / 180 + i * 2 * kPi / sides;
    out.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return out;
}

Color PixelCanvas::Shade(Color color, float amount) {
  Color target = amount > 0 ? Color::White() : Color::Black();
  Color out = Color::Lerp(color, target, std::min(std::abs(amount), 1.f));
  out.a = color.a;
  return out;
}

Color PixelCanvas::WithAlpha(Color color, float alpha) {
  color.a = alpha;
  return color;
}

void PixelCanvas::WriteTo(engine::PixelImage& image) const {
  image.width = width_;
  image.height = height_;
  image.argb.assign(static_cast<size_t>(width_) * height_, 0);
  auto byte = [](float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
  };
  for (size_t i = 0; i < image.argb.size(); ++i) {
    const float* p = &pixels_[i * 4];
    float a = p[3];
    if (a <= 0) continue;
    // Stored premultiplied; pictures carry straight alpha.
    image.argb[i] = byte(a) << 24 | byte(p[0] / a) << 16 | byte(p[1] / a) << 8 | byte(p[2] / a);
  }
}
