/*
 * Turns shapes into pixels: Rows clips a shape's bounds to the picture, the signed distance is
 * taken at pixel centres, Coverage makes an amount of it, and Blend lays the colour over the
 * packed ARGB value there. Circles, lines, polygons and outlines build a distance function and go
 * through Shape, while rounded rectangles have their own loops that use InnerSpan to fill or pass
 * over the part away from the edge. Blend and FillSpan index the buffer unchecked, so their
 * callers clip first. Later calls paint over earlier ones, so their order shows.
 */
#include "ui/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using engine::Color;
using engine::Vec2;

namespace {

// The one-pixel ramp across an edge: distance -0.5 or less gives 1, a centre right on the edge
// 0.5, and 0.5 or more 0.
float Coverage(float distance) {
  return std::clamp(0.5f - distance, 0.f, 1.f);
}

// Pixels that can be passed over after one this far outside a shape: no
// point nearer than the distance can be inside it, so the next ones up to
// half a pixel from the edge are empty.
int Skip(float distance) {
  return distance > 1.5f ? static_cast<int>(distance - 0.5f) : 0;
}

}  // namespace

// The canvas keeps a reference, so the picture must outlive it, and the size is copied here, so
// the picture must not be resized while the canvas is in use. A buffer that doesn't match the size
// is replaced by a fully transparent one.
PixelCanvas::PixelCanvas(engine::PixelImage& image) : image_(image) {
  if (image_.width < 1 || image_.height < 1) image_ = engine::PixelImage(1, 1);
  if (image_.argb.size() != static_cast<size_t>(image_.width) * image_.height)
    image_.argb.assign(static_cast<size_t>(image_.width) * image_.height, 0);
  width_ = image_.width;
  height_ = image_.height;
}

PixelCanvas::Box PixelCanvas::Square(float inset) const {
  float side = std::min(w(), h()) - 2 * inset;
  return {(w() - side) / 2, (h() - side) / 2, side, side};
}

Vec2 PixelCanvas::At(const Box& box, float u, float v) {
  return {box.x + u * box.w, box.y + v * box.h};
}

// Half-open pixel ranges, one pixel wider than the bounds so that the soft edge isn't cut off.
// Bounds wholly off the canvas give an empty range, and the loops do nothing.
void PixelCanvas::Rows(const Box& bounds, int& x0, int& y0, int& x1, int& y1) const {
  x0 = std::max(0, static_cast<int>(std::floor(bounds.x - 1)));
  y0 = std::max(0, static_cast<int>(std::floor(bounds.y - 1)));
  x1 = std::min(width_, static_cast<int>(std::ceil(bounds.x + bounds.w + 1)));
  y1 = std::min(height_, static_cast<int>(std::ceil(bounds.y + bounds.h + 1)));
}

namespace {

uint32_t Byte(float v) {
  return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace

void PixelCanvas::Blend(int x, int y, Color color, float coverage) {
  float a = color.a * coverage;
  if (a <= 0) return;
  uint32_t& p = image_.argb[static_cast<size_t>(y) * width_ + x];
  // Over an empty pixel the colour is stored as it is, so whatever colour bits a transparent pixel
  // holds can't bleed in.
  if (a >= 1 || (p >> 24) == 0) {
    p = Byte(a) << 24 | Byte(color.r) << 16 | Byte(color.g) << 8 | Byte(color.b);
    return;
  }
  // "Over" with straight alpha on both sides.
  float da = (p >> 24) / 255.f;
  // What still shows of the old pixel. With a = 0.5 over an alpha of about 0.5, keep is 0.25 and
  // out 0.75, so the new colour weighs two thirds. Since a is above 0 here, the division by out is
  // sound.
  float keep = da * (1 - a);
  float out = a + keep;
  auto channel = [&](float c, int shift) {
    float d = ((p >> shift) & 255) / 255.f;
    return Byte((c * a + d * keep) / out) << shift;
  };
  p = Byte(out) << 24 | channel(color.r, 16) | channel(color.g, 8) | channel(color.b, 0);
}

void PixelCanvas::Stamp(const engine::PixelImage& picture, int left, int top) {
  // A negative offset starts inside the picture: top = -3 begins at its row 3, which lands on
  // canvas row 0.
  for (int y = std::max(0, -top); y < picture.height && top + y < height_; ++y)
    for (int x = std::max(0, -left); x < picture.width && left + x < width_; ++x) {
      uint32_t p = picture.argb[static_cast<size_t>(y) * picture.width + x];
      if ((p >> 24) == 0) continue;
      Color color{((p >> 16) & 255) / 255.f, ((p >> 8) & 255) / 255.f, (p & 255) / 255.f,
                  (p >> 24) / 255.f};
      Blend(left + x, top + y, color, 1);
    }
}

// The pixels of a row whose centres lie at least half a pixel inside a
// rounded rectangle: there the coverage is whole and no distance is needed.
// Empty (first > last) when the row has none.
void PixelCanvas::InnerSpan(const Box& box, float radius, int y, int& first, int& last) {
  first = 1;
  last = 0;
  float hx = box.w / 2, hy = box.h / 2;
  float cx = box.x + hx, cy = box.y + hy;
  float py = y + 0.5f;
  if (std::abs(py - cy) > hy - 0.5f) return;
  float qy = std::abs(py - cy) - (hy - radius);
  float half = hx;
  if (qy > 0) {
    float r = radius - 0.5f;
    if (qy >= r) return;
    // Half a pixel in from the curve.
    half = (hx - radius) + std::sqrt(r * r - qy * qy) + 0.5f;
  }
  float reach = half - 0.5f;
  if (reach <= 0) return;
  first = static_cast<int>(std::ceil(cx - reach - 0.5f));
  last = static_cast<int>(std::floor(cx + reach - 0.5f));
}

void PixelCanvas::RoundRect(const Box& box, float radius, Color top, Color bottom) {
  int x0, y0, x1, y1;
  Rows(box, x0, y0, x1, y1);
  radius = std::clamp(radius, 0.f, std::min(box.w, box.h) / 2);
  for (int y = y0; y < y1; ++y) {
    float t = box.h > 0 ? std::clamp((y + 0.5f - box.y) / box.h, 0.f, 1.f) : 0;
    Color color = Color::Lerp(top, bottom, t);
    int first, last;
    InnerSpan(box, radius, y, first, last);
    // Without this clip, a span starting left of the canvas would never meet x == first, and
    // FillSpan could write past the row.
    first = std::max(first, x0);
    last = std::min(last, x1 - 1);
    for (int x = x0; x < x1; ++x) {
      if (x == first && first <= last) {
        FillSpan(first, last, y, color);
        // The loop's own ++x then goes on with the first pixel after the span.
        x = last;
        continue;
      }
      float d = BoxDistance({x + 0.5f, y + 0.5f}, box, radius);
      if (d < 0.5f) Blend(x, y, color, Coverage(d));
    }
  }
}

void PixelCanvas::RoundRectBorder(const Box& box, float radius, float thickness, Color color) {
  int x0, y0, x1, y1;
  Rows(box, x0, y0, x1, y1);
  radius = std::clamp(radius, 0.f, std::min(box.w, box.h) / 2);
  // Well inside the inner edge nothing is drawn.
  Box inner{box.x + thickness + 1, box.y + thickness + 1, box.w - 2 * thickness - 2,
            box.h - 2 * thickness - 2};
  float innerRadius = std::max(0.f, radius - thickness - 1);
  for (int y = y0; y < y1; ++y) {
    int skipFirst = 1, skipLast = 0;
    if (inner.w > 0 && inner.h > 0) InnerSpan(inner, innerRadius, y, skipFirst, skipLast);
    for (int x = x0; x < x1; ++x) {
      // The span needs no clipping here: if it starts left of x0 the jump just isn't taken, and
      // the pixels are tested one by one with the same result.
      if (x == skipFirst && skipFirst <= skipLast) {
        x = skipLast;
        continue;
      }
      float d = BoxDistance({x + 0.5f, y + 0.5f}, box, radius);
      // Inside the outer edge and outside the inner one.
      float band = std::max(d, -d - thickness);
      if (band < 0.5f) Blend(x, y, color, Coverage(band));
    }
  }
}

void PixelCanvas::FillSpan(int first, int last, int y, Color color) {
  if (color.a >= 1) {
    uint32_t packed = 0xFF000000u | Byte(color.r) << 16 | Byte(color.g) << 8 | Byte(color.b);
    uint32_t* row = &image_.argb[static_cast<size_t>(y) * width_];
    std::fill(row + first, row + last + 1, packed);
    return;
  }
  for (int x = first; x <= last; ++x) Blend(x, y, color, 1);
}

void PixelCanvas::Shape(const Box& bounds, const Distance& distance, Color color) {
  Shape(bounds, distance, color, color);
}

// The distance must not overstate how far the edge is, or Skip would jump over painted pixels. The
// gradient runs over the bounds, not the shape's own extent, and anything more than about a pixel
// outside the bounds is cut off.
void PixelCanvas::Shape(const Box& bounds, const Distance& distance, Color top, Color bottom) {
  int x0, y0, x1, y1;
  Rows(bounds, x0, y0, x1, y1);
  for (int y = y0; y < y1; ++y) {
    float t = bounds.h > 0 ? std::clamp((y + 0.5f - bounds.y) / bounds.h, 0.f, 1.f) : 0;
    Color color = Color::Lerp(top, bottom, t);
    for (int x = x0; x < x1; ++x) {
      float d = distance({x + 0.5f, y + 0.5f});
      if (d < 0.5f)
        Blend(x, y, color, Coverage(d));
      else
        x += Skip(d);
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
      if (d < 0.5f)
        Blend(x, y, paint(p), Coverage(d));
      else
        x += Skip(d);
    }
  }
}

void PixelCanvas::Outline(const Box& bounds, const Distance& distance, float thickness,
                          Color color) {
  Shape(
      bounds,
      [&](Vec2 p) {
        float d = distance(p);
        // The larger of two such distances still doesn't overstate, so Skip also works across the
        // hollow middle.
        return std::max(d, -d - thickness);
      },
      color);
}

void PixelCanvas::Circle(Vec2 centre, float radius, Color color) {
  Shape(
      {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius},
      [&](Vec2 p) { return CircleDistance(p, centre, radius); }, color);
}

void PixelCanvas::Polygon(const std::vector<Vec2>& points, Color color) {
  Polygon(points, color, color);
}

void PixelCanvas::Polygon(const std::vector<Vec2>& points, Color top, Color bottom) {
  if (points.size() < 3) return;
  Shape(
      BoundsOf(points), [&](Vec2 p) { return PolygonDistance(p, points); }, top, bottom);
}

// The ends are round, and equal end points give a dot. A line thinner than one pixel gets fainter:
// thickness 0.5 reaches a coverage of at most 0.75.
void PixelCanvas::Line(Vec2 a, Vec2 b, float thickness, Color color) {
  float r = thickness / 2;
  Box bounds{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::abs(a.x - b.x) + thickness,
             std::abs(a.y - b.y) + thickness};
  Shape(
      bounds, [&](Vec2 p) { return SegmentDistance(p, a, b) - r; }, color);
}

float PixelCanvas::CircleDistance(Vec2 p, Vec2 centre, float radius) {
  return (p - centre).Length() - radius;
}

// Symmetry folds the point into one quarter, measured from the box shrunk by the radius. For a 10
// x 10 box with radius 3, the centre gives -5 and the sharp corner about 1.24, outside the
// rounding.
float PixelCanvas::BoxDistance(Vec2 p, const Box& box, float radius) {
  float hx = box.w / 2, hy = box.h / 2;
  float qx = std::abs(p.x - (box.x + hx)) - (hx - radius);
  float qy = std::abs(p.y - (box.y + hy)) - (hy - radius);
  float outside =
      std::sqrt(std::max(qx, 0.f) * std::max(qx, 0.f) + std::max(qy, 0.f) * std::max(qy, 0.f));
  return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

float PixelCanvas::SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float len2 = ab.x * ab.x + ab.y * ab.y;
  // Clamping keeps the nearest point on the segment; a segment of zero length uses its start
  // instead of dividing by zero.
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
    // Counts the edges crossed by a ray to the right; an odd count is inside, whichever way the
    // points wind. The first test also rules out level edges, so the division can't be by zero,
    // and counts a corner shared by two edges correctly.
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
    // Minus a quarter turn points up because y runs down. Five points make ten corners 36 degrees
    // apart, outer and inner in turn.
    float angle = -std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / points;
    float r = i % 2 == 0 ? outer : inner;
    out.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
  }
  return out;
}

std::vector<Vec2> PixelCanvas::RegularPolygon(Vec2 centre, float radius, int sides,
                                              float turnDegrees) {
  std::vector<Vec2> out;
  for (int i = 0; i < sides; ++i) {
    // A positive turn is clockwise on screen. Four sides stand on a corner, and a turn of 45 sets
    // them upright.
    float angle = -std::numbers::pi_v<float> / 2 + turnDegrees * std::numbers::pi_v<float> / 180 +
                  i * 2 * std::numbers::pi_v<float> / sides;
    out.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return out;
}

Color PixelCanvas::Shade(Color color, float amount) {
  Color target = amount > 0 ? Color::White() : Color::Black();
  Color out = Color::Lerp(color, target, std::min(std::abs(amount), 1.f));
  // The blend toward white or black mixes alpha too, so the colour's own is put back.
  out.a = color.a;
  return out;
}

Color PixelCanvas::WithAlpha(Color color, float alpha) {
  color.a = alpha;
  return color;
}
