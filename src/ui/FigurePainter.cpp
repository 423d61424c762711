/*
 * Draws a person from a FigureLook with plain shapes, at whatever size the canvas has. Place turns
 * the box into a Frame of head centre, head radius, shoulder line and stroke width, and the part
 * painters measure from that, so the parts stay joined at any scale. They share no other state:
 * each reads the look and paints over what is already there, which makes the call order in Paint
 * the depth order. The look's grade adds gold and a cape, and the boss kind changes colours and
 * adds spikes and horns. The overload with a box paints on a picture of its own and stamps that
 * onto the target.
 */
#include "ui/FigurePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "ui/Palette.h"

using engine::Color;
using engine::Vec2;
using Box = PixelCanvas::Box;

namespace {

Color FigShade(Color c, float amount) {
  return PixelCanvas::Shade(c, amount);
}

// A signed distance to an ellipse, close enough for one-pixel smoothing.
float EllipseDistance(Vec2 p, Vec2 centre, float rx, float ry) {
  // Scales the ellipse to a unit circle, then scales the result back by the shorter radius. It is
  // zero on the outline and negative inside. With radii 10 and 20, a point 20 to the side gives (2
  // - 1) * 10 = 10, which is exact, but one 40 below also gives 10 where the true gap is 20. Both
  // radii must be above zero.
  Vec2 q{(p.x - centre.x) / rx, (p.y - centre.y) / ry};
  return (q.Length() - 1) * std::min(rx, ry);
}

Color SkinTone(int face) {
  static constexpr std::array<unsigned, FigureLook::kFaces> tones = {0xF1C9A5, 0xE0AC7E, 0xC98E62,
                                                                     0xF5D7BE, 0xB87C55};
  return Palette::Hex(tones[static_cast<size_t>(std::clamp(face, 0, FigureLook::kFaces - 1))]);
}

Color HairColor(const FigureLook& look) {
  // Tested before the kind, so a boss with grey hair stays grey. PaintFeatures compares against
  // this same hex value to choose paler brows; change both together.
  if (look.hair == 4) return Palette::Hex(0xC9CCD4);  // grey
  if (look.kind == FigureLook::Kind::boss) return Palette::Hex(0x2A1416);
  return look.face % 2 ? Palette::Hex(0x2B211C) : Palette::Hex(0x15161C);
}

Color NationColor(int nation) {
  // Nations count from 1 while the palette counts from 0; anything outside 1 to 4 gets a neutral
  // grey instead of a read past the palette.
  if (nation < 1 || nation > 4) return Palette::Hex(0x7D8596);
  return Palette::Nations()[static_cast<size_t>(nation - 1)];
}

Color AttributeGlow(int attribute) {
  if (attribute < 1 || attribute > 3) return Palette::Hex(0xA0A7B4);
  return Palette::Attributes()[static_cast<size_t>(attribute - 1)];
}

// The armour: the nation's colour moved toward one of a few metals.
Color ArmourColor(const FigureLook& look) {
  static constexpr std::array<unsigned, FigureLook::kArmours> metals = {0x3A3F4C, 0x8A6A3A, 0x6B2A2A,
                                                                        0x2E4A6B, 0x4A5A3A, 0xB0B6C2};
  Color metal = Palette::Hex(metals[static_cast<size_t>(std::clamp(look.armour, 0, 5))]);
  // Of no nation (the player's commander, a plain soldier): the bare metal.
  if ((look.nation < 1 || look.nation > 4) && look.kind != FigureLook::Kind::boss) return metal;
  // A boss of no nation gets here as well, and mixes the neutral grey of NationColor with its
  // metal before the darkening below.
  Color armour = Color::Lerp(NationColor(look.nation), metal, 0.45f);
  if (look.kind == FigureLook::Kind::boss) armour = Color::Lerp(armour, Palette::Hex(0x1A1014), 0.5f);
  return armour;
}

// Where the figure's parts sit, from the box.
struct Frame {
  // Coordinates grow to the right and downward, so a smaller y is higher on the picture.
  Box box;
  float u = 0;      // the figure's scale
  Vec2 head;        // centre of the head
  float r = 0;      // head radius
  float shoulder = 0;  // top of the shoulders
  float line = 1;   // the thinnest stroke
};

Frame Place(const Box& b) {
  Frame f;
  f.box = b;
  // The smaller of the width and three quarters of the height, so a wide box does not stretch the
  // figure. A 90 by 120 box gives u = 90, the head at (45, 48), r = 16.2, shoulders at y = 72 and
  // a line of 1.62. A 200 by 100 box gives u = 75.
  f.u = std::min(b.w, b.h * 0.75f);
  f.head = {b.x + b.w * 0.5f, b.y + b.h * 0.4f};
  f.r = f.u * 0.18f;
  f.shoulder = b.y + b.h * 0.6f;
  // Strokes keep at least one pixel, or they would fade out on small pictures.
  f.line = std::max(1.f, f.u * 0.018f);
  return f;
}

void PaintGlow(PixelCanvas& c, const Frame& f, const FigureLook& look) {
  Color tone = AttributeGlow(look.attribute);
  // The disc reaches well past the head, whose radius is 0.18 of the same scale, so a halo stays
  // visible around it.
  float radius = f.u * 0.46f;
  Vec2 centre{f.head.x, f.head.y + f.r * 0.6f};
  c.Shape({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius},
          [&](Vec2 p) { return PixelCanvas::CircleDistance(p, centre, radius); },
          [&](Vec2 p) {
            float t = std::clamp(1 - (p - centre).Length() / radius, 0.f, 1.f);
            // Squaring t makes the light fall off softly: alpha is 0.7 at the centre, 0.5 * 0.5 *
            // 0.7 = 0.175 halfway out and 0 at the rim, so no edge shows.
            return PixelCanvas::WithAlpha(tone, t * t * 0.7f);
          });
}

// The weapon, held upright behind the right shoulder.
void PaintWeapon(PixelCanvas& c, const Frame& f, const FigureLook& look) {
  const Box& b = f.box;
  // Placed by the box's width, not the figure's scale, so in a wide box the weapon stands further
  // from the body. In a 90 by 120 box x is 72 while the torso reaches 81, so the body, painted
  // later, hides the lower part of the shaft.
  float x = b.x + b.w * 0.8f;
  float top = b.y + b.h * 0.12f;
  float bottom = b.y + b.h;
  float shaft = std::max(1.5f, f.u * 0.035f);
  Color wood = Palette::Hex(0x6A4A2E), steel = Palette::Hex(0xD8DEE9), gold = Palette::Gold();
  // Shared by the weapons with a steel edge; the points go around the outline in order.
  auto blade = [&](std::vector<Vec2> points) {
    c.Polygon(points, FigShade(steel, 0.3f), FigShade(steel, -0.25f));
  };
  switch (look.weapon) {
    case 0:  // spear with a red tassel
      c.Line({x, top + f.u * 0.1f}, {x - f.u * 0.04f, bottom}, shaft, wood);
      blade({{x, top}, {x + f.u * 0.045f, top + f.u * 0.13f}, {x - f.u * 0.045f, top + f.u * 0.13f}});
      c.Circle({x, top + f.u * 0.16f}, f.u * 0.035f, Palette::Bad());
      break;
    case 1:  // a straight sword, point up
      // The blade ends at 0.6 of the height, the same line as the top of the shoulders, and the
      // cross guard sits right there. Moving one without the other would part them.
      blade({{x, top + f.u * 0.08f}, {x + f.u * 0.03f, top + f.u * 0.14f},
             {x + f.u * 0.03f, b.y + b.h * 0.6f}, {x - f.u * 0.03f, b.y + b.h * 0.6f},
             {x - f.u * 0.03f, top + f.u * 0.14f}});
      c.Line({x - f.u * 0.09f, b.y + b.h * 0.6f}, {x + f.u * 0.09f, b.y + b.h * 0.6f}, shaft * 1.4f, gold);
      c.Line({x, b.y + b.h * 0.6f}, {x, b.y + b.h * 0.72f}, shaft * 1.3f, wood);
      break;
    case 2:  // a crescent glaive
      c.Line({x, top + f.u * 0.1f}, {x, bottom}, shaft, wood);
      blade({{x, top}, {x + f.u * 0.12f, top + f.u * 0.1f}, {x + f.u * 0.09f, top + f.u * 0.3f},
             {x, top + f.u * 0.24f}});
      c.Circle({x, top + f.u * 0.27f}, f.u * 0.03f, Palette::Good());
      break;
    case 3: {  // a feather fan
      Vec2 hub{x, b.y + b.h * 0.42f};
      c.Line(hub, {x - f.u * 0.02f, b.y + b.h * 0.62f}, shaft * 1.2f, wood);
      c.Shape({hub.x - f.u * 0.16f, hub.y - f.u * 0.3f, f.u * 0.32f, f.u * 0.3f},
              [&](Vec2 p) {
                // Taking the larger of two distances keeps only what lies inside both: the
                // ellipse, and the half plane above the hub. The ellipse dips 0.05 u below the
                // hub, and that part is cut flat so the feathers spring from the handle.
                return std::max(EllipseDistance(p, {hub.x, hub.y - f.u * 0.12f}, f.u * 0.14f, f.u * 0.17f),
                                p.y - hub.y);
              },
              Palette::Hex(0xF4F1E6), Palette::Hex(0xC9C2AE));
      // Three ribs spread from the hub and stop at 0.24 u, short of the feathers' top at 0.29 u.
      for (float k : {-0.08f, 0.f, 0.08f})
        c.Line(hub, {hub.x + f.u * k, hub.y - f.u * 0.24f}, std::max(1.f, shaft * 0.4f),
               Palette::Hex(0x9A8F78));
      break;
    }
    case 4: {  // a bow, string toward the figure
      Vec2 mid{x + f.u * 0.02f, b.y + b.h * 0.48f};
      float reach = b.h * 0.34f;
      c.Shape({mid.x - f.u * 0.2f, mid.y - reach - 2, f.u * 0.4f, 2 * reach + 4},
              [&](Vec2 p) {
                // The absolute value turns the filled ellipse into a band along its outline, and
                // the subtraction gives that band its thickness. The max on the return keeps only
                // the part to the right of the string.
                float ring = std::abs(EllipseDistance(p, {mid.x - f.u * 0.1f, mid.y}, f.u * 0.14f, reach)) -
                             shaft * 0.6f;
                return std::max(ring, mid.x - f.u * 0.06f - p.x);
              },
              wood);
      // The string stands where the band is cut. There the ellipse is 0.04 / 0.14 of its half
      // width from its centre and so about 0.96 of its full reach tall, which is why the string's
      // 0.95 meets the tips.
      c.Line({mid.x - f.u * 0.06f, mid.y - reach * 0.95f}, {mid.x - f.u * 0.06f, mid.y + reach * 0.95f},
             std::max(1.f, shaft * 0.3f), Palette::Hex(0xE8E2D0));
      break;
    }
    case 5:  // a broad axe
      c.Line({x, top + f.u * 0.04f}, {x, bottom}, shaft * 1.1f, wood);
      blade({{x, top + f.u * 0.06f}, {x + f.u * 0.13f, top + f.u * 0.02f},
             {x + f.u * 0.15f, top + f.u * 0.2f}, {x, top + f.u * 0.18f}});
      break;
    case 6:  // a staff with an orb
      c.Line({x, top + f.u * 0.08f}, {x + f.u * 0.02f, bottom}, shaft * 1.2f, FigShade(wood, 0.15f));
      // The orb is a lightened attribute colour, so it matches the glow behind the figure; the
      // small white disc up and to the left is its highlight.
      c.Circle({x, top + f.u * 0.06f}, f.u * 0.06f, FigShade(AttributeGlow(look.attribute), 0.35f));
      c.Circle({x - f.u * 0.018f, top + f.u * 0.045f}, f.u * 0.018f, Color{1, 1, 1, 0.8f});
      break;
    // Takes weapon 7 and any value outside the listed cases, so a figure is never left without a
    // weapon.
    default: {  // a sword over each shoulder
      for (float u : {0.18f, 0.82f}) {
        float sx = b.x + b.w * u;
        blade({{sx, top + f.u * 0.06f}, {sx + f.u * 0.025f, top + f.u * 0.12f},
               {sx + f.u * 0.025f, b.y + b.h * 0.56f}, {sx - f.u * 0.025f, b.y + b.h * 0.56f},
               {sx - f.u * 0.025f, top + f.u * 0.12f}});
        c.Line({sx - f.u * 0.06f, b.y + b.h * 0.56f}, {sx + f.u * 0.06f, b.y + b.h * 0.56f}, shaft * 1.2f, gold);
      }
      break;
    }
  }
}

// Long hair or a tail, behind the head and shoulders.
void PaintBackHair(PixelCanvas& c, const Frame& f, const FigureLook& look) {
  Color hair = HairColor(look);
  // Topknot (0) and short hair (3) match neither branch, as they have nothing behind the head.
  // Grey hair (4) is long here and also gets the topknot and side locks in PaintFrontHair.
  if (look.hair == 1 || look.hair == 4) {
    // The hair reaches 2 r below the head's centre, past the shoulder line in a 90 by 120 box (24
    // pixels, about 1.5 r), so the body painted afterwards covers its lower end.
    c.RoundRect({f.head.x - f.r * 1.12f, f.head.y - f.r * 0.3f, f.r * 2.24f, f.r * 2.3f}, f.r * 0.6f,
                hair, FigShade(hair, -0.3f));
  } else if (look.hair == 2) {
    c.Polygon({{f.head.x + f.r * 0.6f, f.head.y - f.r * 0.8f},
               {f.head.x + f.r * 1.5f, f.head.y + f.r * 0.9f},
               {f.head.x + f.r * 1.2f, f.head.y + f.r * 1.6f},
               {f.head.x + f.r * 0.7f, f.head.y + f.r * 0.2f}},
              hair);
  }
}

void PaintCape(PixelCanvas& c, const Frame& f, const FigureLook& look) {
  // Bosses wear a cape at any grade, others from grade 4.
  if (look.grade < 4 && look.kind != FigureLook::Kind::boss) return;
  const Box& b = f.box;
  Color cape = FigShade(NationColor(look.nation), -0.45f);
  if (look.kind == FigureLook::Kind::boss) cape = Palette::Hex(0x3A0E16);
  // A commander of no nation wears a general's crimson.
  else if (look.nation < 1 || look.nation > 4) cape = Palette::Hex(0x9A2230);
  // Flares from just above the shoulders to 5 and 95 percent of the box's width at the bottom. It
  // has to stay wider than the torso, which is painted over it, to show at the sides; the gold
  // edging repeats these corners.
  c.Polygon({{f.head.x - f.u * 0.3f, f.shoulder - f.u * 0.02f},
             {f.head.x + f.u * 0.3f, f.shoulder - f.u * 0.02f},
             {b.x + b.w * 0.95f, b.y + b.h},
             {b.x + b.w * 0.05f, b.y + b.h}},
            FigShade(cape, 0.1f), FigShade(cape, -0.4f));
  // The highest grade's cape is edged in gold.
  if (look.grade >= 5)
    for (float side : {-1.f, 1.f})
      c.Line({f.head.x + side * f.u * 0.3f, f.shoulder}, {b.x + b.w * (0.5f + side * 0.45f), b.y + b.h},
             f.line * 2, Palette::Gold());
}

// Shoulders and chest in armour, a collar, shoulder guards and a badge.
void PaintBody(PixelCanvas& c, const Frame& f, const FigureLook& look) {
  const Box& b = f.box;
  Color armour = ArmourColor(look);
  float half = f.u * 0.4f;
  // Runs 0.2 u past the bottom of the box. The corners have a radius of 0.16 u, so the lower pair
  // falls outside the picture and the chest is cut off straight at the edge.
  Box torso{f.head.x - half, f.shoulder, 2 * half, b.y + b.h - f.shoulder + f.u * 0.2f};
  c.RoundRect(torso, f.u * 0.16f, FigShade(armour, 0.15f), FigShade(armour, -0.45f));
  // Scales across the chest: two darker bands.
  for (float k : {0.35f, 0.62f}) {
    // Placed as a share of the chest's height: with shoulders at 72 and the bottom at 120, the
    // first band lies at 72 + 48 * 0.35 = 88.8.
    float y = f.shoulder + (b.y + b.h - f.shoulder) * k;
    c.Line({f.head.x - half * 0.82f, y}, {f.head.x + half * 0.82f, y}, f.line * 1.2f,
           PixelCanvas::WithAlpha(FigShade(armour, -0.6f), 0.7f));
  }
  // The collar: a V of the robe under the armour.
  Color robe = look.kind == FigureLook::Kind::boss ? Palette::Hex(0x5A1020) : Palette::Hex(0xEDE6D6);
  // The neck is painted later, in PaintHead, and lies over the upper part of this V; the gold trim
  // starts at its tip, so both use 1.1 r.
  c.Polygon({{f.head.x - f.r * 0.75f, f.shoulder - f.r * 0.05f},
             {f.head.x + f.r * 0.75f, f.shoulder - f.r * 0.05f},
             {f.head.x, f.shoulder + f.r * 1.1f}},
            robe);
  // Gold trim for the higher grades.
  if (look.grade >= 3)
    c.Line({f.head.x, f.shoulder + f.r * 1.1f}, {f.head.x, b.y + b.h}, f.line * 1.6f,
           PixelCanvas::WithAlpha(Palette::Gold(), 0.85f));
  // Shoulder guards, spiked on a boss.
  for (float side : {-1.f, 1.f}) {
    // The side factor of -1 or 1 mirrors the left and right guards from one set of numbers.
    Vec2 guard{f.head.x + side * half * 0.78f, f.shoulder + f.u * 0.07f};
    float gr = f.u * (look.kind == FigureLook::Kind::boss ? 0.15f : 0.12f);
    // The spike goes down before the guard, which then covers its root. It points outward because
    // its x offsets carry the side factor.
    if (look.kind == FigureLook::Kind::boss)
      c.Polygon({{guard.x - side * gr * 0.2f, guard.y - gr * 0.6f},
                 {guard.x + side * gr * 1.1f, guard.y - gr * 1.5f},
                 {guard.x + side * gr * 0.8f, guard.y}},
                Palette::Hex(0xD8D2C0));
    // A disc cut flat 0.35 of its radius below the centre: the larger of the two distances keeps
    // only points that are in the disc and above the cut.
    c.Shape({guard.x - gr, guard.y - gr, 2 * gr, 2 * gr},
            [&](Vec2 p) { return std::max(PixelCanvas::CircleDistance(p, guard, gr), p.y - guard.y - gr * 0.35f); },
            FigShade(armour, 0.4f), FigShade(armour, -0.2f));
    // The gold disc is wider than the stud (0.5 against 0.28 of the guard) and must come first, or
    // it would hide it. The grades build up this way: gold studs from 2, chest trim from 3, cape
    // from 4, this disc and the cape's gold edge from 5.
    if (look.grade >= 5) c.Circle({guard.x, guard.y - gr * 0.2f}, gr * 0.5f, FigShade(Palette::Gold(), -0.2f));
    c.Circle({guard.x, guard.y - gr * 0.2f}, std::max(1.f, gr * 0.28f),
             look.grade >= 2 ? Palette::Gold() : FigShade(armour, 0.6f));
  }
  // The nation's badge on the chest.
  Vec2 badge{f.head.x - half * 0.42f, f.shoulder + f.u * 0.2f};
  float br = std::max(1.5f, f.u * 0.045f);
  // A dark disc one line wider leaves a ring around the badge, which keeps it readable on armour
  // that already leans toward the same nation's colour.
  c.Circle(badge, br + f.line, Palette::Hex(0x141824));
  c.Circle(badge, br, FigShade(NationColor(look.nation), 0.25f));
}

void PaintHead(PixelCanvas& c, const Frame& f, const FigureLook& look) {
  Color skin = SkinTone(look.face);
  // Pulls the skin about a third of the way to a grey green, so a boss still varies with its face
  // choice.
  if (look.kind == FigureLook::Kind::boss) skin = Color::Lerp(skin, Palette::Hex(0x8A9A8A), 0.35f);
  // Neck, then ears, then the head a little taller than wide.
  c.RoundRect({f.head.x - f.r * 0.42f, f.head.y + f.r * 0.5f, f.r * 0.84f, f.shoulder - f.head.y}, f.r * 0.2f,
              FigShade(skin, -0.25f));
  // The head is painted after the ears and covers their inner halves; in the other order they
  // would sit on the cheeks as full discs.
  for (float side : {-1.f, 1.f})
    c.Circle({f.head.x + side * f.r * 0.92f, f.head.y + f.r * 0.1f}, f.r * 0.2f, FigShade(skin, -0.1f));
  // The box is a bit larger than the 0.9 r by 1.1 r ellipse, which leaves room for the smoothed
  // edge.
  c.Shape({f.head.x - f.r * 1.1f, f.head.y - f.r * 1.3f, f.r * 2.2f, f.r * 2.6f},
          [&](Vec2 p) { return EllipseDistance(p, f.head, f.r * 0.9f, f.r * 1.1f); },
          FigShade(skin, 0.1f), FigShade(skin, -0.12f));
}

void PaintFrontHair(PixelCanvas& c, const Frame& f, const FigureLook& look) {
  Color hair = HairColor(look);
  // A cap of hair over the upper head.
  c.Shape({f.head.x - f.r * 1.1f, f.head.y - f.r * 1.3f, f.r * 2.2f, f.r * 1.3f},
          [&](Vec2 p) {
            // A little wider than the head's 0.9 r, so no strip of skin shows around the hair.
            float dome = EllipseDistance(p, {f.head.x, f.head.y - f.r * 0.1f}, f.r * 0.95f, f.r * 1.08f);
            // The hairline is the lower limit of the hair. Short hair stops 0.55 r above the
            // head's centre, the others 0.4 r, so short hair leaves a higher forehead.
            float line = look.hair == 3 ? f.head.y - f.r * 0.55f : f.head.y - f.r * 0.4f;
            return std::max(dome, p.y - line);
          },
          hair);
  // Grey hair counts as both a topknot and long hair, hence its place in this test and the next.
  if (look.hair == 0 || look.hair == 4)  // a topknot
    c.Circle({f.head.x, f.head.y - f.r * 1.15f}, f.r * 0.34f, hair);
  if (look.hair == 1 || look.hair == 4)  // side locks
    for (float side : {-1.f, 1.f})
      c.RoundRect({f.head.x + side * f.r * 0.9f - f.r * 0.2f, f.head.y - f.r * 0.4f, f.r * 0.4f, f.r * 1.5f},
                  f.r * 0.18f, hair);
}

void PaintFeatures(PixelCanvas& c, const Frame& f, const FigureLook& look) {
  Color ink = Palette::Hex(0x1A1416);
  // Sets the thicker, slanted brows; a boss has them whatever its face choice.
  bool fierce = look.face == 2 || look.face == 4 || look.kind == FigureLook::Kind::boss;
  float eyeY = f.head.y + f.r * 0.05f;
  float browY = eyeY - f.r * 0.28f;
  float brow = std::max(1.f, f.r * (fierce ? 0.16f : 0.11f));
  for (float side : {-1.f, 1.f}) {
    float ex = f.head.x + side * f.r * 0.38f;
    Color eye = look.kind == FigureLook::Kind::boss ? Palette::Hex(0xFF3B30) : ink;
    // Face 1 has wide, narrow eyes (0.18 r by 0.08 r), face 3 wide and open ones (0.18 r by 0.12
    // r), and the rest 0.14 r by 0.12 r.
    float ew = f.r * (look.face == 1 || look.face == 3 ? 0.18f : 0.14f);
    float eh = f.r * (look.face == 1 ? 0.08f : 0.12f);
    // The radii stop shrinking at 0.8 pixel so that eyes survive on tiny pictures; the extra pixel
    // on each side of the box holds that minimum and the smoothing.
    c.Shape({ex - ew - 1, eyeY - eh - 1, 2 * ew + 2, 2 * eh + 2},
            [&](Vec2 p) { return EllipseDistance(p, {ex, eyeY}, std::max(0.8f, ew), std::max(0.8f, eh)); }, eye);
    // Brows slant down toward the nose on a fierce face.
    float tilt = fierce ? f.r * 0.12f : -f.r * 0.03f;
    // The first point is the end nearer the nose. With r = 16.2 a fierce tilt is 1.94, so that end
    // drops 1.94 and the outer one rises 0.97, giving a frown. The other faces have a small
    // negative tilt, which lifts the inner end slightly.
    c.Line({ex - side * f.r * 0.2f, browY + tilt}, {ex + side * f.r * 0.22f, browY - tilt * 0.5f}, brow,
           HairColor(look) == Palette::Hex(0xC9CCD4) ? Palette::Hex(0x9A9EA8) : ink);
  }
  float mouthY = f.head.y + f.r * 0.62f;
  // Moustache and long beard paint hair over this place, and the full beard leaves its own
  // opening, so the lip line is drawn only for no beard or a goatee.
  if (look.beard == 0 || look.beard == 2)
    c.Line({f.head.x - f.r * 0.2f, mouthY}, {f.head.x + f.r * 0.2f, mouthY}, std::max(1.f, f.r * 0.07f),
           Palette::Hex(0x8A4A40));
}

void PaintBeard(PixelCanvas& c, const Frame& f, const FigureLook& look) {
  Color hair = HairColor(look);
  // The same height as the mouth in PaintFeatures; the two must change together, or the moustache
  // leaves the lip.
  float mouthY = f.head.y + f.r * 0.62f;
  float stroke = std::max(1.f, f.r * 0.14f);
  switch (look.beard) {
    case 1:  // moustache
      for (float side : {-1.f, 1.f})
        c.Line({f.head.x, mouthY - f.r * 0.08f}, {f.head.x + side * f.r * 0.42f, mouthY + f.r * 0.1f}, stroke,
               hair);
      break;
    case 2:  // goatee
      // Starts inside the chin, which ends 1.1 r below the head's centre, and hangs to 1.45 r, so
      // no gap opens between the face and the tuft.
      c.Polygon({{f.head.x - f.r * 0.18f, f.head.y + f.r * 0.85f},
                 {f.head.x + f.r * 0.18f, f.head.y + f.r * 0.85f},
                 {f.head.x, f.head.y + f.r * 1.45f}},
                hair);
      break;
    case 3:  // a long beard down the chest
      for (float side : {-1.f, 1.f})
        c.Line({f.head.x, mouthY - f.r * 0.08f}, {f.head.x + side * f.r * 0.45f, mouthY + f.r * 0.05f}, stroke,
               hair);
      // Falls to 2.7 r below the head's centre, over the collar and chest; that works because the
      // body is already painted.
      c.Polygon({{f.head.x - f.r * 0.5f, f.head.y + f.r * 0.72f},
                 {f.head.x + f.r * 0.5f, f.head.y + f.r * 0.72f},
                 {f.head.x + f.r * 0.18f, f.head.y + f.r * 2.4f},
                 {f.head.x, f.head.y + f.r * 2.7f},
                 {f.head.x - f.r * 0.18f, f.head.y + f.r * 2.4f}},
                hair, FigShade(hair, -0.2f));
      break;
    case 4:  // a full beard around the jaw
      c.Shape({f.head.x - f.r, f.head.y, f.r * 2, f.r * 1.6f},
              [&](Vec2 p) {
                float jaw = EllipseDistance(p, {f.head.x, f.head.y + f.r * 0.45f}, f.r * 0.9f, f.r * 0.95f);
                float mouth = EllipseDistance(p, {f.head.x, mouthY}, f.r * 0.3f, f.r * 0.13f);
                // Keeps points that are inside the jaw ellipse, lower than 0.35 r below the head's
                // centre, and outside the mouth. Negating a distance swaps inside and outside, so
                // the mouth is cut out and the skin shows through.
                return std::max({jaw, f.head.y + f.r * 0.35f - p.y, -mouth});
              },
              hair);
      break;
    default:
      break;
  }
}

void PaintHeadgear(PixelCanvas& c, const Frame& f, const FigureLook& look) {
  // Taken from the armour's colour, so a metal helmet matches the body it is worn with.
  Color metal = FigShade(ArmourColor(look), 0.25f);
  Vec2 h = f.head;
  float r = f.r;
  // The dome is cut 0.3 r above the head's centre, and the brim, from 0.42 r to 0.18 r above it,
  // hides the cut. It is a little larger than the cap of hair, so it covers that too.
  auto helmet = [&](Color top, Color bottom) {
    c.Shape({h.x - r * 1.2f, h.y - r * 1.4f, r * 2.4f, r * 1.3f},
            [&](Vec2 p) {
              return std::max(EllipseDistance(p, {h.x, h.y - r * 0.2f}, r * 1.05f, r * 1.15f),
                              p.y - (h.y - r * 0.3f));
            },
            top, bottom);
    c.RoundRect({h.x - r * 1.2f, h.y - r * 0.42f, r * 2.4f, r * 0.24f}, r * 0.1f, FigShade(bottom, -0.2f));
  };
  switch (look.headgear) {
    case 1:  // a scholar's cap: a small black crown piece with a pin
      c.RoundRect({h.x - r * 0.38f, h.y - r * 1.55f, r * 0.76f, r * 0.62f}, r * 0.1f, Palette::Hex(0x17181E));
      c.Line({h.x - r * 0.62f, h.y - r * 1.22f}, {h.x + r * 0.62f, h.y - r * 1.22f}, std::max(1.f, r * 0.1f),
             Palette::Gold());
      break;
    case 2:  // a helmet with a red crest
      helmet(FigShade(metal, 0.2f), FigShade(metal, -0.25f));
      c.Line({h.x, h.y - r * 1.3f}, {h.x, h.y - r * 1.75f}, std::max(1.f, r * 0.16f), Palette::Gold());
      // The crest starts just below the top of its gold stem, so the two strokes overlap and stay
      // joined.
      c.Line({h.x, h.y - r * 1.72f}, {h.x - r * 0.7f, h.y - r * 1.95f}, std::max(1.5f, r * 0.28f), Palette::Bad());
      break;
    case 3:  // a golden crown
      c.Polygon({{h.x - r * 0.8f, h.y - r * 0.6f}, {h.x - r * 0.8f, h.y - r * 1.4f}, {h.x - r * 0.4f, h.y - r * 1.05f},
                 {h.x, h.y - r * 1.6f}, {h.x + r * 0.4f, h.y - r * 1.05f}, {h.x + r * 0.8f, h.y - r * 1.4f},
                 {h.x + r * 0.8f, h.y - r * 0.6f}},
                FigShade(Palette::Gold(), 0.2f), FigShade(Palette::Gold(), -0.3f));
      // The gem takes the attribute's colour, the same one as the glow.
      c.Circle({h.x, h.y - r * 0.85f}, std::max(1.f, r * 0.14f), AttributeGlow(look.attribute));
      break;
    case 4:  // a cloth hood framing the face
      c.Shape({h.x - r * 1.4f, h.y - r * 1.5f, r * 2.8f, r * 3.0f},
              [&](Vec2 p) {
                // The hood is the outer ellipse less the face opening, cut off 1.1 r below the
                // head's centre. The opening reaches down to 0.18 r + 0.98 r = 1.16 r, past that
                // cut, so the cloth stays open under the chin.
                float outer = EllipseDistance(p, {h.x, h.y}, r * 1.25f, r * 1.4f);
                float face = EllipseDistance(p, {h.x, h.y + r * 0.18f}, r * 0.82f, r * 0.98f);
                return std::max({outer, -face, p.y - (h.y + r * 1.1f)});
              },
              FigShade(NationColor(look.nation), -0.15f), FigShade(NationColor(look.nation), -0.5f));
      break;
    case 5:  // a headband with trailing ties
      c.RoundRect({h.x - r * 0.95f, h.y - r * 0.62f, r * 1.9f, r * 0.26f}, r * 0.08f, Palette::Bad());
      c.Line({h.x + r * 0.85f, h.y - r * 0.5f}, {h.x + r * 1.5f, h.y - r * 0.1f}, std::max(1.f, r * 0.14f),
             Palette::Bad());
      break;
    case 6:  // a plumed helmet with cheek guards
      helmet(FigShade(metal, 0.35f), FigShade(metal, -0.1f));
      // The guards hang from 0.35 r above the head's centre to 0.45 r below it, over the ears,
      // with their tops on the brim.
      for (float side : {-1.f, 1.f})
        c.RoundRect({h.x + side * r * 0.95f - r * 0.2f, h.y - r * 0.35f, r * 0.4f, r * 0.8f}, r * 0.12f,
                    FigShade(metal, -0.15f));
      // The highest point of any headgear, 2.05 r or 0.37 u above the head's centre. As u is at
      // most 0.75 of the height, that is at most 0.28 of it, and the head sits 0.4 down, so the
      // plume stays inside the picture.
      c.Polygon({{h.x - r * 0.1f, h.y - r * 1.3f}, {h.x + r * 0.1f, h.y - r * 1.3f}, {h.x + r * 0.9f, h.y - r * 2.0f},
                 {h.x + r * 0.5f, h.y - r * 2.05f}},
                Palette::Hex(0xF4F1E6));
      break;
    default:  // bare head
      break;
  }
  // Stands after the switch so that the horns lie over a helmet or hood instead of being covered
  // by it.
  if (look.kind == FigureLook::Kind::boss)  // horns over whatever is worn
    for (float side : {-1.f, 1.f})
      c.Polygon({{h.x + side * r * 0.55f, h.y - r * 0.95f}, {h.x + side * r * 0.95f, h.y - r * 0.7f},
                 {h.x + side * r * 1.35f, h.y - r * 1.9f}},
                Palette::Hex(0xE8E0CC), Palette::Hex(0x9A8F78));
}

// A light along the left edge of the shoulders, for depth on any backdrop.
void PaintRim(PixelCanvas& c, const Frame& f, const FigureLook& look) {
  float half = f.u * 0.4f;
  Color light = PixelCanvas::WithAlpha(FigShade(AttributeGlow(look.attribute), 0.5f), 0.8f);
  // Runs across the torso's rounded upper left corner: 0.16 u down its left side is where that
  // corner's curve begins, so a new corner radius in PaintBody needs a new line here.
  c.Line({f.head.x - half + f.line, f.shoulder + f.u * 0.16f}, {f.head.x - half * 0.55f, f.shoulder + f.line},
         f.line * 1.5f, light);
}

}  // namespace

void FigurePainter::Paint(const FigureLook& look, PixelCanvas& canvas, const Box& box) {
  // Drawn on a picture of the box's own size, so nothing spills past the box.
  int left = static_cast<int>(std::lround(box.x)), top = static_cast<int>(std::lround(box.y));
  // Sizes are rounded to whole pixels, so a box of 40.6 by 60.2 gets a 41 by 60 picture.
  int width = static_cast<int>(std::lround(box.w)), height = static_cast<int>(std::lround(box.h));
  // A box under two pixels either way, or with a negative size, draws nothing; the test comes
  // before the picture is created with that size.
  if (width < 2 || height < 2) return;
  engine::PixelImage picture(width, height);
  PixelCanvas own(picture);
  // Calls the overload without a box, which fills the whole small picture.
  Paint(look, own);
  canvas.Stamp(picture, left, top);
}

void FigurePainter::Paint(const FigureLook& look, PixelCanvas& canvas) {
  if (canvas.width() < 2 || canvas.height() < 2) return;
  // The frame always starts at 0, 0 here; an offset on a larger canvas is the work of the other
  // overload.
  Frame f = Place({0, 0, canvas.w(), canvas.h()});
  PaintGlow(canvas, f, look);
  // Weapon, cape and back hair come before the body so that it overlaps them; moved after it, the
  // shaft would cross the shoulder guard.
  PaintWeapon(canvas, f, look);
  PaintCape(canvas, f, look);
  PaintBackHair(canvas, f, look);
  PaintBody(canvas, f, look);
  PaintHead(canvas, f, look);
  // Hair must follow the head but precede the headgear, whose helmets and hood are shaped to cover
  // it.
  PaintFrontHair(canvas, f, look);
  PaintFeatures(canvas, f, look);
  PaintBeard(canvas, f, look);
  PaintHeadgear(canvas, f, look);
  // Last, so that neither armour nor hair dulls the light on the shoulder.
  PaintRim(canvas, f, look);
}
