/*
 * Paints card pictures in code, choosing the painter from the sprite's name. Knows and Paint test
 * the same name forms, so a new form has to be added to both. Sizes are shares of the canvas, many
 * with a lower limit so thin lines survive on small pictures. Shapes are given as distance
 * functions that are negative inside, which lets max intersect two shapes, min join them and a
 * subtracted amount grow one. Later shapes cover earlier ones, so the order of the calls matters.
 */
#include "ui/CardArt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ui/FigureCatalog.h"
#include "ui/FigurePainter.h"
#include "ui/Palette.h"
#include "ui/PixelCanvas.h"
#include "ui/StoryArt.h"
#include "ui/StyleManager.h"

using engine::Color;
using engine::Vec2;
using Box = PixelCanvas::Box;

namespace {

Color CardDark(Color c, float amount) {
  return PixelCanvas::Shade(c, -amount);
}
Color CardLight(Color c, float amount) {
  return PixelCanvas::Shade(c, amount);
}

// The number after a prefix ("card_frame_3" -> 3), or -1.
int NumberAfter(const std::string& name, const std::string& prefix) {
  if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size()) return -1;
  // Only digits may follow, so "card_frame_3b" gives -1 and a minus sign can never be read as part
  // of the number.
  for (size_t i = prefix.size(); i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
  return std::atoi(name.c_str() + prefix.size());
}

Color GradeColor(int grade) {
  // Copied once into a vector, the form in which PickByGrade is given its choices.
  static const auto palette = Palette::Grades();
  static const std::vector<Color> grades(palette.begin(), palette.end());
  return StyleManager::PickByGrade(grades, static_cast<E_Grade>(grade));
}

Color AttributeColor(int attribute) {
  // Attributes 1 to 3 use palette places 0 to 2; any other number gets a fixed fallback colour
  // instead of an index out of range.
  if (attribute < 1 || attribute > 3) return Palette::Hex(0xA0A7B4);
  return Palette::Attributes()[attribute - 1];
}

Color LightColor(const std::string& colour) {
  if (colour == "yellow") return Palette::Gold();
  if (colour == "green") return Palette::Grades()[1];
  if (colour == "blue") return Palette::Grades()[2];
  if (colour == "purple") return Palette::Grades()[3];
  // A colour name without a match above also ends here, so every "light_" name can be painted.
  return Palette::Grades()[5];
}

void Glow(PixelCanvas& c, Vec2 centre, float radius, Color color, float strength) {
  c.Shape(
      {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius},
      [&](Vec2 p) { return PixelCanvas::CircleDistance(p, centre, radius); },
      [&](Vec2 p) {
        // t is 1 at the centre and 0 at the rim, and squaring it softens the edge: halfway out,
        // with a strength of 0.55, the alpha is 0.25 * 0.55, about 0.14.
        float t = std::clamp(1 - (p - centre).Length() / radius, 0.f, 1.f);
        return PixelCanvas::WithAlpha(color, t * t * strength);
      });
}

void PaintBackground(PixelCanvas& c, int grade) {
  Color tone = GradeColor(grade);
  float r = std::max(4.f, c.w() * 0.06f);
  c.RoundRect({0, 0, c.w(), c.h()}, r, CardDark(tone, 0.3f), CardDark(tone, 0.8f));
  Glow(c, {c.w() / 2, c.h() * 0.38f}, std::max(c.w(), c.h()) * 0.55f, CardLight(tone, 0.4f), 0.55f);
  // Faint diagonal rays behind the hero.
  for (int i = -3; i <= 3; ++i) {
    Vec2 from{c.w() / 2, c.h() * 0.38f};
    // Seven rays fan out from the glow's centre to points above the top edge. On a canvas 100 wide
    // their ends lie 32 apart, from x = -46 to x = 146, so the outer ones leave through the sides.
    Vec2 to{c.w() / 2 + i * c.w() * 0.32f, -c.h() * 0.1f};
    c.Line(from, to, std::max(2.f, c.w() * 0.05f), Color{1, 1, 1, 0.05f});
  }
}

// A frame in the grade's colour whose middle stays clear.
void PaintFrame(PixelCanvas& c, int grade, float share, bool ornaments) {
  Color tone = GradeColor(grade);
  Box all{0, 0, c.w(), c.h()};
  float r = std::max(4.f, c.w() * 0.06f);
  // The band's thickness follows the shorter side: a 200 by 300 canvas with a share of 0.055 gives
  // 11, and a clear middle of 178 by 278.
  float t = std::max(3.f, std::round(std::min(c.w(), c.h()) * share));
  Box inner{t, t, c.w() - 2 * t, c.h() - 2 * t};
  auto band = [&](Vec2 p) {
    float outer = PixelCanvas::BoxDistance(p, all, r);
    float in = PixelCanvas::BoxDistance(p, inner, std::max(1.f, r - t));
    // Inside the outer box and outside the inner one; the negated distance cuts the middle out, so
    // whatever lies behind the frame shows through.
    return std::max(outer, -in);
  };
  c.Shape(all, band, CardLight(tone, 0.45f), CardDark(tone, 0.35f));
  c.RoundRectBorder(all, r, 1, Color{0, 0, 0, 0.55f});
  // A pale line set 1.5 outside the inner edge, with its corner radius enlarged by the same amount
  // to stay parallel.
  Box line{inner.x - 1.5f, inner.y - 1.5f, inner.w + 3, inner.h + 3};
  c.RoundRectBorder(line, std::max(1.f, r - t + 1.5f), 1.2f, Color{1, 0.95f, 0.8f, 0.55f});
  if (!ornaments) return;
  // The diamonds are centred halfway across the band and sized from its thickness, so they grow
  // with the frame.
  float s = t * 1.1f;
  for (Vec2 corner : {Vec2{t / 2, t / 2}, Vec2{c.w() - t / 2, t / 2}, Vec2{t / 2, c.h() - t / 2},
                      Vec2{c.w() - t / 2, c.h() - t / 2}}) {
    auto diamond = PixelCanvas::RegularPolygon(corner, s, 4);
    c.Polygon(diamond, CardLight(tone, 0.7f), CardLight(tone, 0.2f));
  }
  auto top = PixelCanvas::RegularPolygon({c.w() / 2, t / 2}, s * 1.2f, 4);
  c.Polygon(top, CardLight(Palette::Gold(), 0.3f), Palette::Gold());
}

void Flame(PixelCanvas& c, const Box& s, Color ink) {
  // Points are given as fractions of the box, so the outline scales with the picture.
  auto P = [&](float u, float v) { return PixelCanvas::At(s, u, v); };
  c.Polygon({P(0.5f, 0.16f), P(0.66f, 0.4f), P(0.72f, 0.58f), P(0.64f, 0.76f), P(0.5f, 0.84f),
             P(0.36f, 0.76f), P(0.28f, 0.58f), P(0.38f, 0.44f), P(0.44f, 0.52f)},
            ink);
}

void Drop(PixelCanvas& c, const Box& s, Color ink) {
  auto P = [&](float u, float v) { return PixelCanvas::At(s, u, v); };
  Vec2 centre = P(0.5f, 0.6f);
  float r = s.w * 0.2f;
  c.Shape(
      s,
      [&](Vec2 p) {
        float disc = PixelCanvas::CircleDistance(p, centre, r);
        float tip =
            PixelCanvas::PolygonDistance(p, {P(0.5f, 0.16f), P(0.68f, 0.56f), P(0.32f, 0.56f)});
        // The smaller distance joins disc and triangle into one shape. The triangle's base at 0.56
        // lies within the disc around 0.6: its half width is 0.18 where the disc's is about 0.196,
        // so no corner sticks out.
        return std::min(disc, tip);
      },
      ink);
}

void Leaf(PixelCanvas& c, const Box& s, Color ink) {
  auto P = [&](float u, float v) { return PixelCanvas::At(s, u, v); };
  Vec2 a = P(0.3f, 0.78f), b = P(0.72f, 0.22f);
  c.Shape(
      s,
      [&](Vec2 p) {
        // Two discs whose overlap is a leaf.
        Vec2 n{-(b.y - a.y), b.x - a.x};
        float len = n.Length();
        n = n / len;
        Vec2 mid = (a + b) / 2;
        // With this radius, and the centres moved 0.62 of it to either side, the overlap is about
        // 0.97 len long and 0.47 len wide, so the leaf's tips fall just short of a and b.
        float r = len * 0.62f;
        Vec2 c1 = mid + n * (r * 0.62f), c2 = mid - n * (r * 0.62f);
        return std::max(PixelCanvas::CircleDistance(p, c1, r),
                        PixelCanvas::CircleDistance(p, c2, r));
      },
      ink);
  // The vein starts a little beyond the leaf's lower tip, which makes it a stem as well.
  c.Line(P(0.26f, 0.82f), P(0.64f, 0.34f), std::max(1.f, s.w * 0.04f), Color{0, 0, 0, 0.35f});
}

void PaintAttribute(PixelCanvas& c, int attribute) {
  Color tone = AttributeColor(attribute);
  Box s = c.Square(1);
  Vec2 centre{s.x + s.w / 2, s.y + s.h / 2};
  float r = s.w / 2;
  // Three stacked discs make the rings: with r = 50 the dark one shows 4 wide, the gold one covers
  // radius 46 and the coloured one 40, leaving 6 of gold. A number outside 1 to 3 gets the medal
  // without a symbol.
  c.Circle(centre, r, Palette::Hex(0x141824));
  c.Circle(centre, r - std::max(1.5f, r * 0.08f), Palette::Gold());
  c.Shape(
      s, [&](Vec2 p) { return PixelCanvas::CircleDistance(p, centre, r * 0.8f); },
      CardLight(tone, 0.3f), CardDark(tone, 0.35f));
  Color ink{1, 1, 1, 0.92f};
  if (attribute == 1)
    Flame(c, s, ink);
  else if (attribute == 2)
    Drop(c, s, ink);
  else if (attribute == 3)
    Leaf(c, s, ink);
  c.Circle({centre.x - r * 0.35f, centre.y - r * 0.4f}, r * 0.12f, Color{1, 1, 1, 0.55f});
}

void PaintNation(PixelCanvas& c, int nation) {
  // Clamped before indexing: 0 is painted as nation 1 and 9 as nation 4.
  Color tone = Palette::Nations()[std::clamp(nation, 1, 4) - 1];
  Box s = c.Square(1);
  auto P = [&](float u, float v) { return PixelCanvas::At(s, u, v); };
  std::vector<Vec2> shield{P(0.1f, 0.08f), P(0.9f, 0.08f), P(0.86f, 0.6f), P(0.5f, 0.94f),
                           P(0.14f, 0.6f)};
  // Taking o off the distance pushes the shield's edge outwards, so a dark rim, 6 wide for a
  // shield box of 100, is left around the gold one painted next.
  float o = std::max(1.5f, s.w * 0.06f);
  c.Shape(
      s, [&](Vec2 p) { return PixelCanvas::PolygonDistance(p, shield) - o; },
      Palette::Hex(0x141824));
  c.Shape(
      s, [&](Vec2 p) { return PixelCanvas::PolygonDistance(p, shield); }, Palette::Gold());
  std::vector<Vec2> inner{P(0.18f, 0.15f), P(0.82f, 0.15f), P(0.79f, 0.57f), P(0.5f, 0.85f),
                          P(0.21f, 0.57f)};
  c.Polygon(inner, CardLight(tone, 0.2f), CardDark(tone, 0.4f));
}

void PaintLight(PixelCanvas& c, const std::string& colour) {
  Glow(c, {c.w() / 2, c.h() / 2}, std::min(c.w(), c.h()) / 2, LightColor(colour), 0.85f);
}

void PaintNamePlate(PixelCanvas& c) {
  // The radius stays at or below a third of the height, so a low plate keeps straight sides. A
  // plate of 100 by 30 gets a radius of 8 and a gold strip 84 wide and 1.5 high, centred along its
  // top.
  float r = std::min(8.f, c.h() / 3);
  c.RoundRect({0, 0, c.w(), c.h()}, r, Color{0.06f, 0.07f, 0.11f, 0.72f},
              Color{0.04f, 0.05f, 0.08f, 0.9f});
  c.RoundRect({c.w() * 0.08f, 0, c.w() * 0.84f, std::max(1.5f, c.h() * 0.05f)}, 0,
              PixelCanvas::WithAlpha(Palette::Gold(), 0.8f));
}

}  // namespace

bool CardArt::Knows(const std::string& name) {
  for (const char* prefix :
       {"card_background_", "card_frame_", "card_attribute_", "card_nationality_",
        "small_card_background_", "small_card_frame2_", "small_miniframe_", "silhouette_"})
    if (NumberAfter(name, prefix) >= 0) return true;
  // Any ending is accepted here, unlike the numbered forms, which need at least one digit.
  if (name.rfind("light_", 0) == 0) return true;
  return name == "card_nameplate";
}

void CardArt::Paint(const std::string& name, PixelCanvas& c) {
  // Each test assigns n and matches from the start of the name, so "small_card_background_2" does
  // not pass for "card_background_". A name that fits no form leaves the canvas untouched.
  int n = 0;
  if ((n = NumberAfter(name, "card_background_")) >= 0) {
    PaintBackground(c, n);
  } else if ((n = NumberAfter(name, "small_card_background_")) >= 0) {
    PaintBackground(c, n);
  } else if ((n = NumberAfter(name, "card_frame_")) >= 0) {
    // Corner and top ornaments appear from grade 4 up, and only on this large frame.
    PaintFrame(c, n, 0.055f, n >= 4);
  } else if ((n = NumberAfter(name, "small_card_frame2_")) >= 0) {
    PaintFrame(c, n, 0.06f, false);
  } else if ((n = NumberAfter(name, "small_miniframe_")) >= 0) {
    PaintFrame(c, n, 0.035f, false);
  } else if ((n = NumberAfter(name, "card_attribute_")) >= 0) {
    PaintAttribute(c, n);
  } else if ((n = NumberAfter(name, "card_nationality_")) >= 0) {
    PaintNation(c, n);
  } else if ((n = NumberAfter(name, "silhouette_")) >= 0) {
    // The plain figure of a face with no name: the same painter as every portrait.
    FigurePainter::Paint(FigureLook::Plain(n), c);
  } else if (name.rfind("light_", 0) == 0) {
    // Drops the six characters of "light_", so "light_blue" passes on "blue".
    PaintLight(c, name.substr(6));
  } else if (name == "card_nameplate") {
    PaintNamePlate(c);
  }
}

void CardArt::PaintFace(const std::string& name, PixelCanvas& c) {
  // Face names are not covered by Knows or Paint; callers must choose this entry themselves, as
  // with comic pages.
  FigurePainter::Paint(FigureCatalog::ForFace(name), c);
}

void CardArt::PaintComicPage(const std::string& name, PixelCanvas& c) {
  StoryArt::PaintComicPage(name, c);
}
