/*
 * Draws the interface's icons, equipment and skill pictures from vector shapes. A Pen ties a
 * canvas to a square on it, so the painters give positions and sizes as fractions of that square
 * and the same code serves different icon sizes. Each painter lays down an outlined silhouette
 * first and then facets, highlights and details, so later calls cover earlier ones. Named icons go
 * through one table that both Knows and Paint read, while equipment and skills skip it and derive
 * shape or colour from the name itself.
 */
#include "ui/IconArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "engine/sprites/Placeholder.h"
#include "ui/Palette.h"
#include "ui/PixelCanvas.h"

using engine::Color;
using engine::Vec2;
using Box = PixelCanvas::Box;

namespace {

// Takes the amount as a positive number and negates it, since Shade darkens on negative values and
// lightens on positive ones.
Color Dark(Color c, float amount = 0.55f) {
  return PixelCanvas::Shade(c, -amount);
}
Color Light(Color c, float amount = 0.3f) {
  return PixelCanvas::Shade(c, amount);
}

// Drawing in an icon's unit square.
struct Pen {
  // Held by reference, so a Pen must not outlive its canvas; the painters below use one only for
  // the length of a call.
  PixelCanvas& c;
  // The icon's square in canvas pixels. P, K and B all measure from it.
  Box s;

  // Turns a unit point into canvas pixels, with v growing downwards.
  Vec2 P(float u, float v) const { return PixelCanvas::At(s, u, v); }
  // Turns a unit length into pixels. Widths and heights both use s.w, which is right only because
  // s is a square: on a side of 64, K(0.5) is 32.
  float K(float units) const { return units * s.w; }
  std::vector<Vec2> Pts(std::initializer_list<Vec2> unit) const {
    std::vector<Vec2> out;
    for (Vec2 u : unit) out.push_back(P(u.x, u.y));
    return out;
  }
  // The outline is 4.5% of the side, but at least 1.2 pixels so that small icons keep a visible
  // edge: a side of 64 gives 2.88, a side of 20 would give 0.9 and gets 1.2.
  float Outline() const { return std::max(1.2f, K(0.045f)); }

  // A polygon with a dark outline around it.
  void Poly(const std::vector<Vec2>& pts, Color top, Color bottom, Color edge) const {
    Box b = PixelCanvas::BoundsOf(pts);
    float o = Outline();
    // The outline reaches o beyond the polygon, so the box to paint has to grow by o on every side
    // or the outline would be cut off.
    Box grown{b.x - o, b.y - o, b.w + 2 * o, b.h + 2 * o};
    c.Shape(
        grown, [&](Vec2 p) { return PixelCanvas::PolygonDistance(p, pts) - o; }, edge);
    c.Polygon(pts, top, bottom);
  }
  void Disc(Vec2 centre, float r, Color top, Color bottom, Color edge) const {
    float o = Outline();
    // The edge is a larger disc beneath, not a ring, so it would show through a translucent fill.
    c.Circle(centre, r + o, edge);
    c.Shape(
        {centre.x - r, centre.y - r, 2 * r, 2 * r},
        [&](Vec2 p) { return PixelCanvas::CircleDistance(p, centre, r); }, top, bottom);
  }
  void Stroke(Vec2 a, Vec2 b, float thickness, Color color, Color edge) const {
    // The outline is needed on both sides of the line, hence twice its width. It also darkens what
    // lies under it, which matters where strokes cross.
    c.Line(a, b, thickness + 2 * Outline(), edge);
    c.Line(a, b, thickness, color);
  }
  void Rect(const Box& box, float radius, Color top, Color bottom, Color edge) const {
    float o = Outline();
    // The corner radius grows with the box, which keeps the rim equally wide around the corners.
    c.RoundRect({box.x - o, box.y - o, box.w + 2 * o, box.h + 2 * o}, radius + o, edge);
    c.RoundRect(box, radius, top, bottom);
  }
  Box B(float u, float v, float w, float h) const { return {P(u, v).x, P(u, v).y, K(w), K(h)}; }
};

void Diamond(const Pen& pen) {
  Color cyan = Palette::Hex(0x35D6F0);
  Color edge = Palette::Hex(0x0B4A63);
  auto outer = pen.Pts({{0.5f, 0.06f}, {0.93f, 0.5f}, {0.5f, 0.94f}, {0.07f, 0.5f}});
  // The body sets the hue. The facets over it are translucent white or dark blue, so its gradient
  // still shows through them.
  pen.Poly(outer, Light(cyan, 0.35f), Dark(cyan, 0.25f), edge);
  // Facets: the upper left catches the light, the lower right falls dark.
  pen.c.Polygon(pen.Pts({{0.5f, 0.1f}, {0.5f, 0.5f}, {0.12f, 0.5f}}), Color{1, 1, 1, 0.45f},
                Color{1, 1, 1, 0.2f});
  pen.c.Polygon(pen.Pts({{0.5f, 0.5f}, {0.88f, 0.5f}, {0.5f, 0.9f}}), Color{0, 0.1f, 0.25f, 0.3f},
                Color{0, 0.1f, 0.25f, 0.45f});
  pen.c.Polygon(pen.Pts({{0.5f, 0.26f}, {0.72f, 0.5f}, {0.5f, 0.74f}, {0.28f, 0.5f}}),
                Color{1, 1, 1, 0.22f}, Color{1, 1, 1, 0.08f});
  pen.c.Circle(pen.P(0.36f, 0.34f), pen.K(0.035f), Color{1, 1, 1, 0.9f});
}

void Coin(const Pen& pen) {
  Color gold = Palette::Hex(0xF5C52A);
  Vec2 centre = pen.P(0.5f, 0.5f);
  pen.Disc(centre, pen.K(0.42f), Light(gold, 0.2f), Dark(gold, 0.3f), Palette::Hex(0x6B4A05));
  pen.c.Shape(
      pen.s,
      [&](Vec2 p) {
        float d = PixelCanvas::CircleDistance(p, centre, pen.K(0.32f));
        // max keeps what lies in both areas: inside the circle, and no deeper than 0.035 from its
        // rim. That is a ring from 0.285 to 0.32, of which the next disc, with radius 0.3, leaves
        // the outer 0.02 in view as a groove.
        return std::max(d, -d - pen.K(0.035f));
      },
      Dark(gold, 0.35f));
  pen.c.Shape(
      pen.s, [&](Vec2 p) { return PixelCanvas::CircleDistance(p, centre, pen.K(0.3f)); },
      Light(gold, 0.35f), gold);
  // The square hole of an old coin.
  Box hole = pen.B(0.41f, 0.41f, 0.18f, 0.18f);
  // A darker square 1.5 pixels larger on each side gives the hole its rim.
  pen.c.RoundRect({hole.x - 1.5f, hole.y - 1.5f, hole.w + 3, hole.h + 3}, pen.K(0.02f),
                  Dark(gold, 0.5f));
  pen.c.RoundRect(hole, pen.K(0.02f), Palette::Hex(0x3A2A06));
  pen.c.Shape(
      pen.s,
      [&](Vec2 p) {
        float d = PixelCanvas::CircleDistance(p, centre, pen.K(0.37f));
        float arc = PixelCanvas::CircleDistance(p, pen.P(0.4f, 0.4f), pen.K(0.4f));
        // The ring from 0.34 to 0.37 is cut down to the part inside a second circle placed towards
        // the upper left, so the shine is an arc there. The opposite point at the lower right is
        // about 0.51 from that circle's centre, beyond its radius of 0.4, and stays unlit.
        return std::max(std::max(d, -d - pen.K(0.03f)), arc);
      },
      Color{1, 1, 1, 0.55f});
}

void Pearl(const Pen& pen) {
  Vec2 centre = pen.P(0.5f, 0.52f);
  float r = pen.K(0.38f);
  Vec2 light = pen.P(0.38f, 0.38f);
  pen.c.Circle(centre, r + pen.Outline(), Palette::Hex(0x5E6478));
  pen.c.Shape(
      {centre.x - r, centre.y - r, 2 * r, 2 * r},
      [&](Vec2 p) { return PixelCanvas::CircleDistance(p, centre, r); },
      [&](Vec2 p) {
        // The distance from the light spot over the pearl's diameter. The farthest rim point is
        // about 0.56 away, so t ends near 0.56 / 0.76 = 0.74 and the darkest grey is never fully
        // reached.
        float t = std::clamp((p - light).Length() / (2 * r), 0.f, 1.f);
        Color pink = Palette::Hex(0xF4E9F2);
        // t is used twice: it shifts the target from pink to grey and also the mix from white to
        // that target. Near the light the pearl therefore stays white, and the grey gathers at the
        // far rim.
        return Color::Lerp(Palette::Hex(0xFFFFFF), Color::Lerp(pink, Palette::Hex(0x9EA6BF), t), t);
      });
  pen.c.Circle(pen.P(0.37f, 0.36f), pen.K(0.07f), Color{1, 1, 1, 0.95f});
}

void Scroll(const Pen& pen) {
  Color paper = Palette::Hex(0xEBD9A6);
  Color roll = Palette::Hex(0xB0864A);
  Color edge = Palette::Hex(0x4A3416);
  pen.Rect(pen.B(0.2f, 0.2f, 0.6f, 0.6f), pen.K(0.02f), paper, Dark(paper, 0.18f), edge);
  // The last line, at 0.58, stops at 0.55 instead of 0.7 to leave room for the seal, whose left
  // side begins at about 0.635.
  for (float v : {0.28f, 0.38f, 0.48f, 0.58f})
    pen.c.Line(pen.P(0.3f, v + 0.04f), pen.P(v > 0.5f ? 0.55f : 0.7f, v + 0.04f), pen.K(0.035f),
               PixelCanvas::WithAlpha(Palette::Hex(0x7A5A2A), 0.7f));
  // The rods come after the paper so that they cover its upper and lower ends.
  for (float v : {0.1f, 0.76f}) {
    Box rod = pen.B(0.12f, v, 0.76f, 0.14f);
    pen.Rect(rod, pen.K(0.07f), Light(roll, 0.25f), Dark(roll, 0.3f), edge);
    pen.c.RoundRect(
        {rod.x + rod.h * 0.3f, rod.y + rod.h * 0.2f, rod.w - rod.h * 0.6f, rod.h * 0.22f},
        rod.h * 0.1f, Color{1, 1, 1, 0.35f});
  }
  pen.Disc(pen.P(0.72f, 0.6f), pen.K(0.085f), Palette::Hex(0xE5484D), Palette::Hex(0x9E1E24),
           Palette::Hex(0x4A0A0E));
}

void Stone(const Pen& pen, Color tone) {
  Vec2 centre = pen.P(0.5f, 0.5f);
  // Both hexagons use the same start angle, so corner i of one faces corner i of the other. The
  // facets below rely on this: each joins two neighbouring outer corners with the matching inner
  // ones, listed in an order that goes round without crossing.
  auto hex = PixelCanvas::RegularPolygon(centre, pen.K(0.43f), 6, 30);
  pen.Poly(hex, Light(tone, 0.3f), Dark(tone, 0.35f), Dark(tone, 0.75f));
  auto inner = PixelCanvas::RegularPolygon(centre, pen.K(0.25f), 6, 30);
  pen.c.Polygon(inner, Light(tone, 0.5f), Light(tone, 0.1f));
  // Upper facets lit, lower ones shaded.
  pen.c.Polygon({hex[5], hex[0], inner[0], inner[5]}, Color{1, 1, 1, 0.3f});
  pen.c.Polygon({hex[2], hex[3], inner[3], inner[2]}, Color{0, 0, 0, 0.25f});
  pen.c.Circle(pen.P(0.4f, 0.36f), pen.K(0.04f), Color{1, 1, 1, 0.85f});
}

// The edge is passed in, not derived from the tone, so that the dull empty star and the bright
// ones can each have a fitting outline.
void Star(const Pen& pen, Color tone, Color edge) {
  Vec2 centre = pen.P(0.5f, 0.54f);
  auto star = PixelCanvas::StarPoints(centre, pen.K(0.46f), pen.K(0.2f), 5);
  pen.Poly(star, Light(tone, 0.4f), Dark(tone, 0.2f), edge);
  auto inner = PixelCanvas::StarPoints(centre, pen.K(0.24f), pen.K(0.1f), 5);
  pen.c.Polygon(inner, Color{1, 1, 1, 0.35f}, Color{1, 1, 1, 0.1f});
}

void Dice(const Pen& pen) {
  Color edge = Palette::Hex(0x2A3040);
  // The seven corners of a cube seen from above. The middle one is shared by the three visible
  // faces; the other six form the silhouette.
  Vec2 top = pen.P(0.5f, 0.1f), left = pen.P(0.1f, 0.3f), right = pen.P(0.9f, 0.3f),
       middle = pen.P(0.5f, 0.5f), bottomLeft = pen.P(0.1f, 0.72f),
       bottomRight = pen.P(0.9f, 0.72f), bottom = pen.P(0.5f, 0.92f);
  // Listed in order around the outline, because the polygon joins neighbours in the list. The
  // faces painted next cover this fill, so mainly its dark edge remains.
  auto all = std::vector<Vec2>{top, right, bottomRight, bottom, bottomLeft, left};
  pen.Poly(all, Palette::Hex(0xFFFFFF), Palette::Hex(0xC9CFDA), edge);
  pen.c.Polygon({top, right, middle, left}, Palette::Hex(0xFFFFFF));
  pen.c.Polygon({left, middle, bottom, bottomLeft}, Palette::Hex(0xE3E7EE));
  pen.c.Polygon({middle, right, bottomRight, bottom}, Palette::Hex(0xBFC6D3));
  // The seams between faces keep a width of 1.2 pixels at any size, unlike the pips, which scale
  // with the icon.
  pen.c.Line(left, middle, 1.2f, Color{0, 0, 0, 0.25f});
  pen.c.Line(middle, right, 1.2f, Color{0, 0, 0, 0.25f});
  pen.c.Line(middle, bottom, 1.2f, Color{0, 0, 0, 0.25f});
  Color pip = Palette::Hex(0xD23A42);
  float r = pen.K(0.05f);
  // One pip on top, two on the left face and three on the right. Those of the side faces run along
  // a slanted line to suit the perspective.
  pen.c.Circle(pen.P(0.5f, 0.3f), r * 1.2f, pip);
  Color ink = Palette::Hex(0x22283A);
  pen.c.Circle(pen.P(0.22f, 0.45f), r, ink);
  pen.c.Circle(pen.P(0.38f, 0.72f), r, ink);
  pen.c.Circle(pen.P(0.62f, 0.45f), r, ink);
  pen.c.Circle(pen.P(0.7f, 0.61f), r, ink);
  pen.c.Circle(pen.P(0.78f, 0.77f), r, ink);
}

// A sword pointing to the upper right. Only the gem's colour varies: the weapon icon passes a
// fixed one, equipment passes its tier's.
void Blade(const Pen& pen, Color gem) {
  Color edge = Palette::Hex(0x1E2430);
  auto blade =
      pen.Pts({{0.9f, 0.1f}, {0.82f, 0.3f}, {0.44f, 0.66f}, {0.34f, 0.56f}, {0.7f, 0.18f}});
  pen.Poly(blade, Palette::Hex(0xF4F7FC), Palette::Hex(0x8E9AAE), edge);
  pen.c.Line(pen.P(0.86f, 0.14f), pen.P(0.42f, 0.58f), pen.K(0.03f),
             Color{0.35f, 0.4f, 0.5f, 0.6f});
  pen.Stroke(pen.P(0.36f, 0.74f), pen.P(0.18f, 0.88f), pen.K(0.09f), Palette::Hex(0x7A4A24), edge);
  // The guard comes after the blade and the grip, so it hides the place where they meet; the gem
  // then sits on top of the guard.
  pen.Stroke(pen.P(0.24f, 0.52f), pen.P(0.48f, 0.78f), pen.K(0.09f), Palette::Gold(), edge);
  pen.Disc(pen.P(0.36f, 0.65f), pen.K(0.055f), Light(gem, 0.3f), Dark(gem, 0.2f), edge);
  pen.Disc(pen.P(0.15f, 0.9f), pen.K(0.06f), Light(Palette::Gold(), 0.2f),
           Dark(Palette::Gold(), 0.3f), edge);
}

void Horseshoe(const Pen& pen, Color tone) {
  Vec2 centre = pen.P(0.5f, 0.44f);
  float r = pen.K(0.3f), t = pen.K(0.15f);
  Color edge = Dark(tone, 0.7f);
  // One distance function serves both the outline and the body: grow is the outline's width for
  // the first pass and 0 for the second, so the two shapes cannot drift apart.
  auto shoe = [&](Vec2 p, float grow) {
    float d = PixelCanvas::CircleDistance(p, centre, r);
    // The absolute distance from the circle less half the thickness gives a band centred on it,
    // here from 0.225 to 0.375.
    float ring = std::abs(d) - t / 2 - grow;
    // Open at the bottom, with straight heels going down.
    if (p.y > centre.y) {
      // Below the centre the band becomes two upright bars at the same distance r from the middle.
      // At the centre's own height both formulas give the same value, so the arch runs into the
      // heels without a step.
      float heel = std::abs(std::abs(p.x - centre.x) - r) - t / 2 - grow;
      float below = p.y - (centre.y + pen.K(0.42f)) - grow;
      // Cuts the bars off 0.42 below the centre, plus the outline's share when grow is set.
      ring = std::max(heel, below);
    }
    return ring;
  };
  pen.c.Shape(
      pen.s, [&](Vec2 p) { return shoe(p, pen.Outline()); }, edge);
  pen.c.Shape(
      pen.s, [&](Vec2 p) { return shoe(p, 0); }, Light(tone, 0.35f), Dark(tone, 0.25f));
  for (int i = 0; i < 5; ++i) {
    // Five nail holes over the arch, from 1.05 pi to 1.95 pi in steps of 0.225 pi. As y grows
    // downwards these angles lie in the upper half, and i = 2 gives 1.5 pi, the very top.
    float a = std::numbers::pi_v<float> * (1.05f + i * 0.225f);
    Vec2 hole{centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
    pen.c.Circle(hole, pen.K(0.028f), edge);
  }
  for (float side : {-1.f, 1.f})
    pen.c.Circle({centre.x + side * r, centre.y + pen.K(0.25f)}, pen.K(0.028f), edge);
}

void Gem(const Pen& pen, Color tone) {
  Color edge = Dark(tone, 0.75f);
  auto gem =
      pen.Pts({{0.28f, 0.16f}, {0.72f, 0.16f}, {0.92f, 0.38f}, {0.5f, 0.9f}, {0.08f, 0.38f}});
  pen.Poly(gem, Light(tone, 0.35f), Dark(tone, 0.3f), edge);
  // The upper facet is the brightest. Below the girdle at 0.38 the left side is lit and the right
  // one shaded, which sets the light at the upper left.
  pen.c.Polygon(pen.Pts({{0.28f, 0.16f}, {0.72f, 0.16f}, {0.8f, 0.38f}, {0.2f, 0.38f}}),
                Color{1, 1, 1, 0.4f}, Color{1, 1, 1, 0.15f});
  pen.c.Polygon(pen.Pts({{0.2f, 0.38f}, {0.5f, 0.38f}, {0.5f, 0.86f}}), Color{1, 1, 1, 0.15f});
  pen.c.Polygon(pen.Pts({{0.5f, 0.38f}, {0.8f, 0.38f}, {0.5f, 0.86f}}), Color{0, 0, 0, 0.2f});
  pen.c.Line(pen.P(0.1f, 0.38f), pen.P(0.9f, 0.38f), 1.2f, PixelCanvas::WithAlpha(edge, 0.6f));
  pen.c.Circle(pen.P(0.36f, 0.24f), pen.K(0.035f), Color{1, 1, 1, 0.9f});
}

void Book(const Pen& pen, Color cover) {
  Color edge = Dark(cover, 0.75f);
  pen.Rect(pen.B(0.2f, 0.12f, 0.62f, 0.76f), pen.K(0.04f), Light(cover, 0.15f), Dark(cover, 0.25f),
           edge);
  // Pages along the right edge, the spine on the left.
  pen.c.RoundRect(pen.B(0.72f, 0.16f, 0.08f, 0.68f), pen.K(0.01f), Palette::Hex(0xF4EEDC),
                  Palette::Hex(0xD8CFB4));
  // Painted over the cover's left side with the same top and height, so it reads as part of the
  // binding.
  pen.c.RoundRect(pen.B(0.2f, 0.12f, 0.1f, 0.76f), pen.K(0.03f), Dark(cover, 0.3f));
  Box plate = pen.B(0.38f, 0.3f, 0.26f, 0.3f);
  pen.c.RoundRectBorder(plate, pen.K(0.02f), std::max(1.5f, pen.K(0.025f)), Palette::Gold());
  // The plate's centre: 0.38 + 0.13 and 0.3 + 0.15. Moving the plate means moving this mark as
  // well.
  pen.c.Polygon(PixelCanvas::RegularPolygon(pen.P(0.51f, 0.45f), pen.K(0.07f), 4), Palette::Gold());
  // A bookmark hanging out below the cover, which ends at 0.88; the middle point at 0.91 cuts the
  // notch into its end.
  pen.c.Polygon(
      pen.Pts({{0.56f, 0.84f}, {0.66f, 0.84f}, {0.66f, 0.96f}, {0.61f, 0.91f}, {0.56f, 0.96f}}),
      Palette::Bad());
}

void Medal(const Pen& pen) {
  Color edge = Palette::Hex(0x2A2F3E);
  pen.Poly(pen.Pts({{0.28f, 0.06f}, {0.44f, 0.06f}, {0.56f, 0.42f}, {0.42f, 0.46f}}),
           Palette::Hex(0x4D8DFF), Palette::Hex(0x2450B0), edge);
  pen.Poly(pen.Pts({{0.56f, 0.06f}, {0.72f, 0.06f}, {0.58f, 0.46f}, {0.44f, 0.42f}}),
           Palette::Hex(0xE5484D), Palette::Hex(0x9E1E24), edge);
  Vec2 centre = pen.P(0.5f, 0.64f);
  // Painted after the two ribbons: the disc's top is at 0.36 and the ribbons reach down to 0.46,
  // so their ends vanish behind it.
  pen.Disc(centre, pen.K(0.28f), Palette::Hex(0xF2F5FA), Palette::Hex(0x9AA3B5), edge);
  pen.c.Polygon(PixelCanvas::StarPoints(centre, pen.K(0.17f), pen.K(0.075f), 5), Palette::Gold());
}

void StatArrow(const Pen& pen) {
  Color blue = Palette::Info();
  pen.Disc(pen.P(0.5f, 0.5f), pen.K(0.42f), Light(blue, 0.2f), Dark(blue, 0.3f),
           Palette::Hex(0x0E2A52));
  // Listed around the outline from the tip: the head spans 0.24 to 0.76, and the shaft below it
  // 0.4 to 0.6.
  pen.c.Polygon(pen.Pts({{0.5f, 0.2f},
                         {0.76f, 0.5f},
                         {0.6f, 0.5f},
                         {0.6f, 0.78f},
                         {0.4f, 0.78f},
                         {0.4f, 0.5f},
                         {0.24f, 0.5f}}),
                Palette::Hex(0xFFFFFF), Palette::Hex(0xDDE6F5));
}

void SmallCard(const Pen& pen) {
  Color edge = Palette::Hex(0x141824);
  pen.Rect(pen.B(0.22f, 0.1f, 0.56f, 0.8f), pen.K(0.06f), Palette::Hex(0x6C7BA6),
           Palette::Hex(0x2E3A5E), edge);
  pen.c.RoundRectBorder(pen.B(0.26f, 0.14f, 0.48f, 0.72f), pen.K(0.04f), pen.K(0.03f),
                        Palette::Gold());
  // A head and shoulders in one flat colour, enough to suggest a portrait at small sizes.
  pen.c.Circle(pen.P(0.5f, 0.42f), pen.K(0.1f), Palette::Hex(0xDDE3EE));
  pen.c.RoundRect(pen.B(0.34f, 0.54f, 0.32f, 0.2f), pen.K(0.08f), Palette::Hex(0xDDE3EE));
}

void Cross(const Pen& pen) {
  Color edge = Palette::Hex(0x141824);
  float t = pen.K(0.13f);
  pen.Stroke(pen.P(0.24f, 0.24f), pen.P(0.76f, 0.76f), t, Palette::Text(), edge);
  pen.Stroke(pen.P(0.76f, 0.24f), pen.P(0.24f, 0.76f), t, Palette::Text(), edge);
  // The second stroke's dark edge has cut across the first one in the middle. Painting the first
  // again without an edge closes the cut, so the cross looks like one piece.
  pen.c.Line(pen.P(0.24f, 0.24f), pen.P(0.76f, 0.76f), t, Palette::Text());
}

void Arrow(const Pen& pen) {
  Color edge = Palette::Hex(0x141824);
  float t = pen.K(0.13f);
  pen.Stroke(pen.P(0.62f, 0.2f), pen.P(0.32f, 0.5f), t, Palette::Text(), edge);
  pen.Stroke(pen.P(0.32f, 0.5f), pen.P(0.62f, 0.8f), t, Palette::Text(), edge);
  // Paints the upper arm again without its edge, to clear the dark outline the lower arm left over
  // the shared tip.
  pen.c.Line(pen.P(0.62f, 0.2f), pen.P(0.32f, 0.5f), t, Palette::Text());
}

void PlusMinus(const Pen& pen, bool plus) {
  Color edge = Palette::Hex(0x141824);
  float t = pen.K(0.15f);
  pen.Stroke(pen.P(0.2f, 0.5f), pen.P(0.8f, 0.5f), t, Palette::Text(), edge);
  if (plus) {
    pen.Stroke(pen.P(0.5f, 0.2f), pen.P(0.5f, 0.8f), t, Palette::Text(), edge);
    // Repairs the horizontal bar where the upright one's outline crossed it. The minus has a
    // single bar and needs no such step.
    pen.c.Line(pen.P(0.2f, 0.5f), pen.P(0.8f, 0.5f), t, Palette::Text());
  }
}

void Lock(const Pen& pen) {
  Color edge = Palette::Hex(0x2A1E05);
  Vec2 centre = pen.P(0.5f, 0.36f);
  float r = pen.K(0.2f), t = pen.K(0.09f);
  pen.c.Shape(
      pen.s,
      [&](Vec2 p) {
        float d = std::abs(PixelCanvas::CircleDistance(p, centre, r)) - t / 2 - pen.Outline();
        // A positive value means outside, so returning 1 removes the ring from 0.46 downwards and
        // leaves an arch. The body's top is at 0.44 and is painted later, so the cut ends are
        // hidden.
        return p.y > centre.y + pen.K(0.1f) ? 1.f : d;
      },
      edge);
  pen.c.Shape(
      pen.s,
      [&](Vec2 p) {
        float d = std::abs(PixelCanvas::CircleDistance(p, centre, r)) - t / 2;
        return p.y > centre.y + pen.K(0.1f) ? 1.f : d;
      },
      Palette::Hex(0xC9CFDA), Palette::Hex(0x8A93A6));
  pen.Rect(pen.B(0.2f, 0.44f, 0.6f, 0.46f), pen.K(0.06f), Light(Palette::Gold(), 0.2f),
           Dark(Palette::Gold(), 0.35f), edge);
  // The keyhole is a disc with a narrow slot that starts inside it, both in the edge colour so
  // that they merge.
  pen.c.Circle(pen.P(0.5f, 0.62f), pen.K(0.06f), edge);
  pen.c.RoundRect(pen.B(0.475f, 0.63f, 0.05f, 0.14f), pen.K(0.02f), edge);
}

void Gear(const Pen& pen) {
  Color tone = Palette::Hex(0xC9CFDA);
  Vec2 centre = pen.P(0.5f, 0.5f);
  auto teeth = [&](Vec2 p) {
    Vec2 d = p - centre;
    float angle = std::atan2(d.y, d.x);
    // cos(angle * 8) peaks eight times in a turn, which gives eight teeth. It exceeds 0.3 for
    // about 18 of every 45 degrees, so the teeth are narrower than the gaps.
    float wave = std::cos(angle * 8);
    // The radius jumps from 0.34 in a gap to 0.44 on a tooth. The distance is measured along the
    // radius, so the outline pass lengthens teeth and gaps outwards by the same amount.
    float radius = pen.K(0.34f) + (wave > 0.3f ? pen.K(0.1f) : 0);
    return d.Length() - radius;
  };
  pen.c.Shape(
      pen.s, [&](Vec2 p) { return teeth(p) - pen.Outline(); }, Palette::Hex(0x1B2130));
  pen.c.Shape(pen.s, teeth, Light(tone, 0.2f), Dark(tone, 0.3f));
  pen.c.Circle(centre, pen.K(0.16f), Palette::Hex(0x2A3350));
}

void Mail(const Pen& pen) {
  Color edge = Palette::Hex(0x1B2130);
  Box body = pen.B(0.12f, 0.24f, 0.76f, 0.54f);
  pen.Rect(body, pen.K(0.05f), Palette::Hex(0xFFFFFF), Palette::Hex(0xD3DAE6), edge);
  pen.c.Line(pen.P(0.14f, 0.28f), pen.P(0.5f, 0.56f), pen.K(0.05f), Palette::Hex(0x8A93A6));
  pen.c.Line(pen.P(0.86f, 0.28f), pen.P(0.5f, 0.56f), pen.K(0.05f), Palette::Hex(0x8A93A6));
  // The seal sits on the point where the two flap lines meet and covers their joined ends.
  pen.Disc(pen.P(0.5f, 0.56f), pen.K(0.07f), Palette::Bad(), Dark(Palette::Bad(), 0.3f), edge);
}

void Quest(const Pen& pen) {
  Color edge = Palette::Hex(0x2A1E05);
  pen.Rect(pen.B(0.2f, 0.12f, 0.6f, 0.78f), pen.K(0.05f), Palette::Hex(0xF1E3B8),
           Palette::Hex(0xD2BC83), edge);
  // The clip straddles the board's top edge at 0.12, so it has to come after the board.
  pen.c.RoundRect(pen.B(0.36f, 0.06f, 0.28f, 0.12f), pen.K(0.04f), Palette::Hex(0x8A6A34));
  Color ink = Palette::Hex(0x4CA36E);
  pen.c.Line(pen.P(0.32f, 0.5f), pen.P(0.45f, 0.64f), pen.K(0.08f), ink);
  pen.c.Line(pen.P(0.45f, 0.64f), pen.P(0.7f, 0.34f), pen.K(0.08f), ink);
}

void Shop(const Pen& pen) {
  Color edge = Palette::Hex(0x2A1E05);
  Vec2 centre = pen.P(0.5f, 0.34f);
  pen.c.Shape(
      pen.s,
      [&](Vec2 p) {
        // Keeps only the upper half of the ring as a handle. Its ends stop at 0.34, where the bag
        // begins, and the bag painted next covers the join.
        if (p.y > centre.y) return 1.f;
        return std::abs(PixelCanvas::CircleDistance(p, centre, pen.K(0.16f))) - pen.K(0.04f);
      },
      Palette::Hex(0x8A6A34));
  pen.Rect(pen.B(0.16f, 0.34f, 0.68f, 0.54f), pen.K(0.08f), Light(Palette::Gold(), 0.15f),
           Dark(Palette::Gold(), 0.35f), edge);
  pen.c.Polygon(PixelCanvas::StarPoints(pen.P(0.5f, 0.6f), pen.K(0.13f), pen.K(0.06f), 5),
                Palette::Hex(0xFFFFFF));
}

void Info(const Pen& pen) {
  pen.Disc(pen.P(0.5f, 0.5f), pen.K(0.42f), Light(Palette::Info(), 0.2f),
           Dark(Palette::Info(), 0.3f), Palette::Hex(0x0E2A52));
  // The dot and the stem of a letter i.
  pen.c.Circle(pen.P(0.5f, 0.3f), pen.K(0.06f), Palette::Hex(0xFFFFFF));
  pen.c.RoundRect(pen.B(0.45f, 0.42f, 0.1f, 0.32f), pen.K(0.04f), Palette::Hex(0xFFFFFF));
}

void Boss(const Pen& pen) {
  Color red = Palette::Bad();
  Color edge = Palette::Hex(0x3A0A0E);
  // The horns go first: their two lower corners lie within the head's radius of 0.34, so the head
  // covers them and the horns seem to grow out of it.
  pen.Poly(pen.Pts({{0.14f, 0.1f}, {0.34f, 0.34f}, {0.24f, 0.42f}}), Palette::Hex(0xF2F4F8),
           Palette::Hex(0xB8C0CC), edge);
  pen.Poly(pen.Pts({{0.86f, 0.1f}, {0.76f, 0.42f}, {0.66f, 0.34f}}), Palette::Hex(0xF2F4F8),
           Palette::Hex(0xB8C0CC), edge);
  pen.Disc(pen.P(0.5f, 0.56f), pen.K(0.34f), Light(red, 0.2f), Dark(red, 0.35f), edge);
  // The eyes mirror each other about 0.5. Their inner corners lie lower than the upper outer ones,
  // which gives the scowl.
  pen.c.Polygon(pen.Pts({{0.3f, 0.5f}, {0.46f, 0.56f}, {0.32f, 0.6f}}), Palette::Hex(0xFFE066));
  pen.c.Polygon(pen.Pts({{0.7f, 0.5f}, {0.54f, 0.56f}, {0.68f, 0.6f}}), Palette::Hex(0xFFE066));
  pen.c.RoundRect(pen.B(0.38f, 0.72f, 0.24f, 0.06f), pen.K(0.03f), edge);
}

// Serves the normal and shield icons and the equipment named by number alone. The outline is
// derived from the tone, so a caller needs to pick just one colour.
void Shield(const Pen& pen, Color tone) {
  auto shield =
      pen.Pts({{0.16f, 0.14f}, {0.84f, 0.14f}, {0.8f, 0.56f}, {0.5f, 0.9f}, {0.2f, 0.56f}});
  pen.Poly(shield, Light(tone, 0.25f), Dark(tone, 0.35f), Dark(tone, 0.75f));
  pen.c.Polygon(pen.Pts({{0.5f, 0.2f}, {0.76f, 0.2f}, {0.73f, 0.54f}, {0.5f, 0.82f}}),
                Color{1, 1, 1, 0.14f});
}

void Chat(const Pen& pen) {
  Color edge = Palette::Hex(0x1B2130);
  pen.Rect(pen.B(0.1f, 0.16f, 0.8f, 0.54f), pen.K(0.14f), Palette::Hex(0xFFFFFF),
           Palette::Hex(0xD3DAE6), edge);
  // The tail takes the bubble's lower colour and starts at 0.66, above the bubble's bottom at 0.7.
  // It thus paints over the outline there and opens the bubble into the tail.
  pen.c.Polygon(pen.Pts({{0.26f, 0.66f}, {0.44f, 0.66f}, {0.24f, 0.86f}}), Palette::Hex(0xD3DAE6));
  for (float u : {0.32f, 0.5f, 0.68f})
    pen.c.Circle(pen.P(u, 0.43f), pen.K(0.05f), Palette::Hex(0x5A6478));
}

void Crown(const Pen& pen) {
  Color edge = Palette::Hex(0x4A3405);
  pen.Poly(pen.Pts({{0.12f, 0.3f},
                    {0.32f, 0.5f},
                    {0.5f, 0.2f},
                    {0.68f, 0.5f},
                    {0.88f, 0.3f},
                    {0.8f, 0.78f},
                    {0.2f, 0.78f}}),
           Light(Palette::Gold(), 0.3f), Dark(Palette::Gold(), 0.3f), edge);
  pen.c.RoundRect(pen.B(0.2f, 0.7f, 0.6f, 0.08f), 0, Dark(Palette::Gold(), 0.35f));
  for (float u : {0.12f, 0.5f, 0.88f})
    pen.c.Circle(pen.P(u, u == 0.5f ? 0.2f : 0.3f), pen.K(0.05f), Palette::Bad());
}

void Auto(const Pen& pen) {
  Color tone = Palette::Good();
  Vec2 centre = pen.P(0.5f, 0.5f);
  pen.c.Shape(
      pen.s,
      [&](Vec2 p) {
        float d = std::abs(PixelCanvas::CircleDistance(p, centre, pen.K(0.3f))) - pen.K(0.06f);
        Vec2 q = p - centre;
        // Two opposite wedges, at the upper right and the lower left, are taken out of the ring.
        // Each spans about 17 to 50 degrees from the vertical, which makes room for the arrowheads
        // painted after it.
        bool gap = (q.x > 0 && q.y < 0 && q.x > -q.y * 0.3f && q.x < -q.y * 1.2f) ||
                   (q.x < 0 && q.y > 0 && -q.x > q.y * 0.3f && -q.x < q.y * 1.2f);
        return gap ? 1.f : d;
      },
      Light(tone, 0.2f), Dark(tone, 0.2f));
  pen.c.Polygon(pen.Pts({{0.62f, 0.08f}, {0.86f, 0.2f}, {0.64f, 0.34f}}), tone);
  pen.c.Polygon(pen.Pts({{0.38f, 0.92f}, {0.14f, 0.8f}, {0.36f, 0.66f}}), tone);
}

void Heart(const Pen& pen) {
  Color red = Palette::Bad();
  Color edge = Palette::Hex(0x3A0A0E);
  auto heart = [&](Vec2 p, float grow) {
    float left = PixelCanvas::CircleDistance(p, pen.P(0.34f, 0.38f), pen.K(0.2f));
    float right = PixelCanvas::CircleDistance(p, pen.P(0.66f, 0.38f), pen.K(0.2f));
    float tip = PixelCanvas::PolygonDistance(
        p, {pen.P(0.15f, 0.45f), pen.P(0.85f, 0.45f), pen.P(0.5f, 0.86f)});
    // min joins shapes, where max would keep their overlap: two discs for the lobes and a triangle
    // for the tip. Taking grow off the joined distance puts the outline around the whole heart and
    // not around each part.
    return std::min({left, right, tip}) - grow;
  };
  pen.c.Shape(
      pen.s, [&](Vec2 p) { return heart(p, pen.Outline()); }, edge);
  pen.c.Shape(
      pen.s, [&](Vec2 p) { return heart(p, 0); }, Light(red, 0.3f), Dark(red, 0.3f));
  pen.c.Circle(pen.P(0.34f, 0.33f), pen.K(0.06f), Color{1, 1, 1, 0.6f});
}

void Burst(const Pen& pen) {
  Color tone = Palette::Hex(0xFFB020);
  // Eight points with an inner radius about half the outer one give short, broad spikes, unlike
  // the slimmer five-pointed star.
  auto star = PixelCanvas::StarPoints(pen.P(0.5f, 0.5f), pen.K(0.46f), pen.K(0.24f), 8);
  pen.Poly(star, Light(tone, 0.4f), Dark(tone, 0.2f), Palette::Hex(0x4A2A00));
  pen.c.Circle(pen.P(0.5f, 0.5f), pen.K(0.14f), Palette::Hex(0xFFFFFF));
}

void Speed(const Pen& pen) {
  Color tone = Palette::Info();
  Color edge = Palette::Hex(0x0E2A52);
  // The second chevron starts 0.25 further right while each is 0.4 wide, so they overlap, and the
  // later one with its outline lies on top.
  for (float u : {0.2f, 0.45f}) {
    auto chevron = pen.Pts({{u, 0.2f},
                            {u + 0.16f, 0.2f},
                            {u + 0.4f, 0.5f},
                            {u + 0.16f, 0.8f},
                            {u, 0.8f},
                            {u + 0.24f, 0.5f}});
    pen.Poly(chevron, Light(tone, 0.3f), Dark(tone, 0.2f), edge);
  }
}

using IconPainter = std::function<void(const Pen&)>;

// Built on the first call and then shared. Painters that take only a Pen are listed directly;
// those that need a colour or a flag are wrapped in a lambda that supplies it. One entry here is
// enough for both Knows and Paint.
const std::map<std::string, IconPainter>& Icons() {
  static const std::map<std::string, IconPainter> icons = {
      {"icon_dia", Diamond},
      {"icon_gold", Coin},
      {"icon_pearl", Pearl},
      {"icon_scroll", Scroll},
      {"icon_mileage", Medal},
      {"icon_stone_purple", [](const Pen& p) { Stone(p, Palette::Hex(0xB06CFF)); }},
      {"icon_stone_red", [](const Pen& p) { Stone(p, Palette::Hex(0xE5484D)); }},
      {"icon_stone_blue", [](const Pen& p) { Stone(p, Palette::Hex(0x4DA3FF)); }},
      {"icon_stone_green", [](const Pen& p) { Stone(p, Palette::Hex(0x4CC38A)); }},
      {"icon_exp", [](const Pen& p) { Star(p, Palette::Good(), Palette::Hex(0x0F3D27)); }},
      {"icon_stat", StatArrow},
      {"icon_dice", Dice},
      {"icon_weapon", [](const Pen& p) { Blade(p, Palette::Info()); }},
      {"icon_horse", [](const Pen& p) { Horseshoe(p, Palette::Hex(0xB8C0CC)); }},
      {"icon_treasure", [](const Pen& p) { Gem(p, Palette::Hex(0xFF4D6D)); }},
      {"icon_book", [](const Pen& p) { Book(p, Palette::Hex(0x3B5BC8)); }},
      {"icon_card", SmallCard},
      {"icon_close", Cross},
      {"icon_back", Arrow},
      {"icon_plus", [](const Pen& p) { PlusMinus(p, true); }},
      {"icon_minus", [](const Pen& p) { PlusMinus(p, false); }},
      {"icon_lock", Lock},
      {"icon_star", [](const Pen& p) { Star(p, Palette::Gold(), Palette::Hex(0x5A4300)); }},
      {"icon_star_empty",
       [](const Pen& p) { Star(p, Palette::Hex(0x3A4560), Palette::Hex(0x141824)); }},
      {"icon_gear", Gear},
      {"icon_mail", Mail},
      {"icon_quest", Quest},
      {"icon_shop", Shop},
      {"icon_info", Info},
      {"icon_boss", Boss},
      {"icon_normal", [](const Pen& p) { Shield(p, Palette::Hex(0x6D7891)); }},
      {"icon_chat", Chat},
      {"icon_rank", Crown},
      {"icon_auto", Auto},
      {"icon_heart", Heart},
      {"icon_burst", Burst},
      {"icon_speed", Speed},
      {"icon_shield", [](const Pen& p) { Shield(p, Palette::Hex(0x4D8DFF)); }},
      {"icon_check",
       [](const Pen& p) {
         Color edge = Palette::Hex(0x3A2C00);
         float t = p.K(0.14f);
         p.Stroke(p.P(0.18f, 0.52f), p.P(0.42f, 0.76f), t, Palette::Gold(), edge);
         p.Stroke(p.P(0.42f, 0.76f), p.P(0.84f, 0.24f), t, Palette::Gold(), edge);
         // The long stroke's outline crosses the short one at the corner, so the short one is
         // painted again without an edge.
         p.c.Line(p.P(0.18f, 0.52f), p.P(0.42f, 0.76f), t, Palette::Gold());
       }},
  };
  return icons;
}

// The tier of an equipment number (1 to 20) as a grade 1 to 6.
Color TierColor(int number) {
  // Four numbers share a grade: 1 to 4 give 1, 5 to 8 give 2, and 20 gives 19 / 4 + 1 = 5. Grade 6
  // starts at 21. The clamp keeps zero, negative and large numbers within the six grades that the
  // index below relies on.
  int grade = std::clamp((number - 1) / 4 + 1, 1, 6);
  return Palette::Grades()[grade - 1];
}

}  // namespace

bool IconArt::Knows(const std::string& name) {
  return Icons().count(name) > 0;
}

void IconArt::Paint(const std::string& name, PixelCanvas& canvas) {
  auto it = Icons().find(name);
  // An unknown name leaves the canvas as it was.
  if (it == Icons().end()) return;
  Pen pen{canvas, canvas.Square(1)};
  it->second(pen);
}

bool IconArt::KnowsEquipment(const std::string& name) {
  // The prefix is 10 characters long, so name[10] is the kind. A length of at least 12 demands one
  // more character after it: "equipment_w7" passes, "equipment_w" does not.
  if (name.rfind("equipment_", 0) != 0 || name.size() < 12) return false;
  char kind = name[10];
  return kind == 'w' || kind == 'h' || kind == 'n' || kind == 'b' || std::isdigit(kind);
}

// Needs a name that KnowsEquipment accepts, because the kind is read at a fixed position without
// checking the prefix or the length.
void IconArt::PaintEquipment(const std::string& name, PixelCanvas& canvas) {
  Pen pen{canvas, canvas.Square(1)};
  char kind = name[10];
  // A letter is skipped, while a digit is already part of the number: "equipment_w07" gives 7 and
  // "equipment_12" gives 12. Text that is not a number gives 0, which TierColor treats as the
  // lowest grade.
  int number = std::atoi(name.c_str() + (std::isdigit(kind) ? 10 : 11));
  Color tier = TierColor(number);
  switch (kind) {
    case 'w':
      Blade(pen, tier);
      break;
    case 'h':
      Horseshoe(pen, PixelCanvas::Shade(tier, 0.25f));
      break;
    case 'n':
      Gem(pen, tier);
      break;
    case 'b':
      Book(pen, PixelCanvas::Shade(tier, -0.2f));
      break;
    // Names with a digit as their kind land here. Their colour comes from the whole name and the
    // tier plays no part.
    default:
      Shield(pen, engine::Placeholder::ColorFor(name));
      break;
  }
}

// Takes any name: there is no table of skills, and both the colour and the star's shape are
// derived from the name.
void IconArt::PaintSkill(const std::string& name, PixelCanvas& canvas) {
  Pen pen{canvas, canvas.Square(1)};
  Color tone = engine::Placeholder::ColorFor(name);
  pen.Rect(pen.B(0.06f, 0.06f, 0.88f, 0.88f), pen.K(0.16f), PixelCanvas::Shade(tone, -0.2f),
           PixelCanvas::Shade(tone, -0.65f), PixelCanvas::Shade(tone, -0.85f));
  // The remainder is 0 to 3, so the star has 4 to 7 points: a hash of 10 leaves 2 and gives 6.
  // Skills with similar colours can still differ in shape.
  int points = 4 + static_cast<int>(engine::Placeholder::Hash(name) % 4);
  pen.c.Polygon(PixelCanvas::StarPoints(pen.P(0.5f, 0.5f), pen.K(0.34f), pen.K(0.14f), points),
                PixelCanvas::Shade(tone, 0.6f), PixelCanvas::Shade(tone, 0.1f));
  pen.c.Circle(pen.P(0.5f, 0.5f), pen.K(0.08f), Palette::Hex(0xFFFFFF));
}
