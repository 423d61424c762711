/*
 * Draws the interface's frames, buttons, tabs, gauges and glows onto a canvas, choosing the
 * picture by sprite name. Knows tells whether a name has a picture, and Paint hands the canvas to
 * the matching painter in the unnamed namespace. The painters work from back to front, so a border
 * is often a larger filled shape with a smaller one laid over it, and changing the order of the
 * calls changes what stays visible. Knows and Paint keep separate lists of names, so a new picture
 * has to be added to both.
 */
#include "ui/FrameArt.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "ui/Palette.h"
#include "ui/PixelCanvas.h"

using engine::Color;
using engine::Vec2;
using Box = PixelCanvas::Box;

namespace {

// The single source of button styles for both Knows and Paint: a new entry gives the style its
// resting and its pressed look at once. The map is built on the first call and the same one is
// returned afterwards.
const std::map<std::string, Color>& ButtonColors() {
  static const std::map<std::string, Color> colors = {
      {"gold", Palette::Gold()},         {"blue", Palette::Hex(0x2F7FE0)},
      {"green", Palette::Hex(0x2F9E68)}, {"red", Palette::Hex(0xD23A42)},
      {"grey", Palette::Hex(0x566078)},
  };
  return colors;
}

// A pressable button: a dark rim that shows as a bottom edge, a body lit
// from the top with a lighter band; pressed, the body sits lower on a
// thinner edge.
void PaintButton(PixelCanvas& c, Color base, bool pressed) {
  float w = c.w(), h = c.h();
  float radius = std::min(Palette::kButtonRadius, h / 2);
  // A tenth of the height, held between 3 and 8 pixels: a button 60 high gets an edge of 6, one 20
  // high gets 3 instead of 2.
  float edge = std::clamp(std::round(h * 0.1f), 3.f, 8.f);
  float drop = pressed ? Palette::kPressDepth : 0;
  Color rim = PixelCanvas::Shade(base, -0.55f);
  c.RoundRect({0, drop, w, h - drop}, radius, PixelCanvas::Shade(base, -0.35f), rim);
  // At rest the body starts at 1 and ends edge pixels above the bottom, which leaves the rim
  // showing there. Pressed, it keeps the same height but starts drop lower, so only edge - drop of
  // the rim remains.
  Box body{1, 1 + drop, w - 2, h - 1 - edge};
  if (pressed) body.h = h - 1 - (edge - drop) - drop;
  c.RoundRect(body, radius - 1, PixelCanvas::Shade(base, 0.22f), PixelCanvas::Shade(base, -0.06f));
  // The gloss covers the upper 42% of the body. It is placed from body.y so that it sinks together
  // with the body when pressed.
  Box band{3, body.y + 2, w - 6, std::max(2.f, body.h * 0.42f)};
  c.RoundRect(band, std::max(0.f, radius - 3), Color{1, 1, 1, 0.22f}, Color{1, 1, 1, 0.04f});
  // A fine dark outline keeps the shape on any background.
  c.RoundRectBorder({0, drop, w, h - drop}, radius, 1, Color{0, 0, 0, 0.35f});
}

void PaintPanel(PixelCanvas& c) {
  float w = c.w(), h = c.h();
  float r = Palette::kPanelRadius;
  // The border is this full rectangle seen around the smaller one painted over it. Taking the
  // border's width off the inner radius keeps the rim even around the corners.
  c.RoundRect({0, 0, w, h}, r, Palette::PanelBorder());
  c.RoundRect({Palette::kPanelBorder, Palette::kPanelBorder, w - 2 * Palette::kPanelBorder,
               h - 2 * Palette::kPanelBorder},
              r - Palette::kPanelBorder, PixelCanvas::Shade(Palette::Panel(), 0.05f),
              PixelCanvas::Shade(Palette::Panel(), -0.12f));
  // Gold corner marks, the frame's one ornament.
  Color gold = PixelCanvas::WithAlpha(Palette::Gold(), 0.75f);
  // The arms shrink with the panel: 120 by 90 gives min(24, 20, 15) = 15. Below 8, that is when a
  // side is under 48, the marks are left out.
  float arm = std::min({24.f, w / 6, h / 6});
  float in = Palette::kPanelBorder + 5;
  if (arm >= 8) {
    for (int corner = 0; corner < 4; ++corner) {
      // Corners count 0 top left, 1 top right, 2 bottom left, 3 bottom right: even ones are on the
      // left, those below 2 at the top. The arms take the opposite sign of the side they start
      // from, so they point inwards.
      float x = corner % 2 == 0 ? in : w - in;
      float y = corner < 2 ? in : h - in;
      float dx = corner % 2 == 0 ? arm : -arm;
      float dy = corner < 2 ? arm : -arm;
      c.Line({x, y}, {x + dx, y}, 2, gold);
      c.Line({x, y}, {x, y + dy}, 2, gold);
    }
  }
}

void PaintTitleBar(PixelCanvas& c) {
  float w = c.w(), h = c.h();
  // The radius of the panel's inner rectangle, so that the bar's upper corners follow the panel's
  // when it lies inside the border.
  float r = Palette::kPanelRadius - Palette::kPanelBorder;
  // Rounded at the top only: the lower corners fall below the picture.
  c.RoundRect({0, 0, w, h + r + 2}, r, PixelCanvas::Shade(Palette::TitleBar(), 0.1f),
              PixelCanvas::Shade(Palette::TitleBar(), -0.1f));
  c.RoundRect({0, h - 2, w, 2}, 0, PixelCanvas::WithAlpha(Palette::Gold(), 0.8f));
}

// The shared look of rows, slots and boxes. The fill is darker at the top and lighter at the
// bottom, the reverse of a button, which makes the surface look sunken.
void PaintInset(PixelCanvas& c, Color fill, Color border, float radius, float thickness) {
  Box all{0, 0, c.w(), c.h()};
  c.RoundRect(all, radius, PixelCanvas::Shade(fill, -0.1f), PixelCanvas::Shade(fill, 0.06f));
  c.RoundRectBorder(all, radius, thickness, border);
}

Color ItemBoxColor(int index) {
  switch (index) {
    case 1:
      return Palette::Hex(0x3FA66A);
    case 2:
      return Palette::Hex(0xD9733A);
    case 3:
      return Palette::Hex(0x36B8E0);
    case 4:
      return Palette::Hex(0xE0B040);
    // Index 0 and any index without a case of its own get this grey tone.
    default:
      return Palette::Hex(0x6D7891);
  }
}

// An item's box: a dark well framed in its kind's colour, lit from above.
void PaintItemBox(PixelCanvas& c, int index) {
  Color tone = ItemBoxColor(index);
  float w = c.w(), h = c.h();
  float r = std::min(12.f, std::min(w, h) * 0.14f);
  c.RoundRect({0, 0, w, h}, r, PixelCanvas::Shade(tone, 0.15f), PixelCanvas::Shade(tone, -0.4f));
  // The frame's width is 5% of the shorter side, at least 3 pixels: a box of 64 gives 3.2. The
  // well's radius is the outer one less this width, and the max keeps it from going negative on
  // tiny boxes.
  float in = std::max(3.f, std::min(w, h) * 0.05f);
  c.RoundRect({in, in, w - 2 * in, h - 2 * in}, std::max(0.f, r - in),
              PixelCanvas::Shade(tone, -0.55f), PixelCanvas::Shade(tone, -0.78f));
  // A faint white sheen over the upper 45% of the well, fading to nothing at its lower end so that
  // no seam shows.
  c.RoundRect({in + 2, in + 2, w - 2 * in - 4, (h - 2 * in) * 0.45f}, std::max(0.f, r - in - 2),
              Color{1, 1, 1, 0.1f}, Color{1, 1, 1, 0});
}

void PaintTab(PixelCanvas& c, bool on) {
  float w = c.w(), h = c.h();
  float r = 12;
  Color fill = on ? Palette::Hex(0x36426A) : Palette::Hex(0x222A3E);
  // Both rectangles reach r or more below the canvas, so the rounded lower corners are cut off and
  // the tab stands flat on what is under it. The border is the 2 pixels left uncovered at the top
  // and sides.
  c.RoundRect({0, 0, w, h + r}, r, on ? Palette::Gold() : Palette::PanelBorder());
  c.RoundRect({2, 2, w - 4, h + r}, r - 2, PixelCanvas::Shade(fill, 0.1f),
              PixelCanvas::Shade(fill, -0.1f));
  if (on) c.RoundRect({2, h - 5, w - 4, 5}, 0, Palette::Gold());
}

void PaintCapsule(PixelCanvas& c, Color top, Color bottom, bool framed) {
  float w = c.w(), h = c.h();
  // A radius of half the height makes the ends semicircles. Framed capsules are the empty tracks;
  // the unframed ones are the fills and get a gloss in place of a border.
  c.RoundRect({0, 0, w, h}, h / 2, top, bottom);
  if (framed)
    c.RoundRectBorder({0, 0, w, h}, h / 2, 1.5f, Palette::PanelBorder());
  else
    c.RoundRect({h * 0.3f, h * 0.12f, w - h * 0.6f, h * 0.3f}, h * 0.15f, Color{1, 1, 1, 0.28f},
                Color{1, 1, 1, 0.05f});
}

void PaintHandle(PixelCanvas& c) {
  Box sq = c.Square(1);
  Vec2 centre{sq.x + sq.w / 2, sq.y + sq.h / 2};
  float r = sq.w / 2;
  // The dark disc is 1.5 pixels larger than the knob painted over it, so a thin shadow stays
  // visible all round.
  c.Circle(centre, r, Color{0, 0, 0, 0.45f});
  c.Shape(
      sq, [&](Vec2 p) { return PixelCanvas::CircleDistance(p, centre, r - 1.5f); },
      Palette::Hex(0xFFFFFF), Palette::Hex(0xC9D0DC));
  c.Outline(
      sq, [&](Vec2 p) { return PixelCanvas::CircleDistance(p, centre, r - 1.5f); },
      std::max(2.f, r * 0.18f), Palette::Gold());
}

void PaintBadge(PixelCanvas& c) {
  Box sq = c.Square(0.5f);
  Vec2 centre{sq.x + sq.w / 2, sq.y + sq.h / 2};
  // The text-coloured disc shows as a ring 2 pixels wide around the red one.
  c.Circle(centre, sq.w / 2, Palette::Text());
  c.Shape(
      sq, [&](Vec2 p) { return PixelCanvas::CircleDistance(p, centre, sq.w / 2 - 2); },
      PixelCanvas::Shade(Palette::Bad(), 0.15f), PixelCanvas::Shade(Palette::Bad(), -0.2f));
}

void PaintGlow(PixelCanvas& c, Color color) {
  Vec2 centre{c.w() / 2, c.h() / 2};
  float rx = c.w() / 2, ry = c.h() / 2;
  c.Shape(
      {0, 0, c.w(), c.h()},
      [&](Vec2 p) {
        float dx = (p.x - centre.x) / rx, dy = (p.y - centre.y) / ry;
        // The offsets are scaled so that the ellipse's rim lies at length 1. Subtracting 1 and
        // multiplying by the shorter radius turns that into roughly pixels, negative inside, as
        // Shape expects.
        return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
      },
      [&](Vec2 p) {
        float dx = (p.x - centre.x) / rx, dy = (p.y - centre.y) / ry;
        // t runs from 1 at the centre to 0 at the rim. Squaring it makes the light fall off
        // softly: halfway out, 0.5 * 0.5 * 0.9 gives an alpha of 0.225.
        float t = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
        return PixelCanvas::WithAlpha(color, t * t * 0.9f);
      });
}

void PaintDivider(PixelCanvas& c) {
  float w = c.w(), h = c.h();
  // The constant -1 counts every pixel as inside, so the shape is the whole canvas and the colour
  // function alone makes the fade.
  c.Shape(
      {0, 0, w, h}, [&](Vec2) { return -1.f; },
      [&](Vec2 p) {
        // t is 0 at both ends and 1 in the middle. Times 1.6 it reaches full strength at t =
        // 0.625, so a divider 320 wide is solid from 100 to 220.
        float t = 1 - std::abs(p.x / w * 2 - 1);
        return PixelCanvas::WithAlpha(Palette::PanelBorder(), std::min(1.f, t * 1.6f));
      });
}

bool StartsWith(const std::string& name, const char* prefix) {
  return name.rfind(prefix, 0) == 0;
}

}  // namespace

bool FrameArt::Knows(const std::string& name) {
  static const char* const kNames[] = {
      "panel",         "panel_title",     "row",
      "slot",          "tab_on",          "tab_off",
      "toggle_box",    "slider_track",    "slider_fill",
      "slider_handle", "input_box",       "gauge_back",
      "gauge_fill",    "gauge_fill_full", "gauge_fill_blue",
      "badge",         "divider",         "glow",
      "glow_gold",     "item_box_0",      "item_box_1",
      "item_box_2",    "item_box_3",      "item_box_4",      "panel_dark",
  };
  for (const char* known : kNames)
    if (name == known) return true;
  if (StartsWith(name, "button_")) {
    std::string style = name.substr(7);
    // "gold_pressed" is cut to "gold" before the lookup. The size must exceed 8, so a bare
    // "_pressed" with no style in front is not cut and finds no colour. Paint splits the name in
    // the same way, and the two must agree.
    if (style.size() > 8 && style.compare(style.size() - 8, 8, "_pressed") == 0)
      style.resize(style.size() - 8);
    return ButtonColors().count(style) > 0;
  }
  return false;
}

void FrameArt::Paint(const std::string& name, PixelCanvas& c) {
  if (StartsWith(name, "button_")) {
    std::string style = name.substr(7);
    bool pressed = style.size() > 8 && style.compare(style.size() - 8, 8, "_pressed") == 0;
    if (pressed) style.resize(style.size() - 8);
    auto it = ButtonColors().find(style);
    // An unknown style leaves the canvas as it was.
    if (it != ButtonColors().end()) PaintButton(c, it->second, pressed);
    return;
  }
  if (StartsWith(name, "item_box_")) {
    // The last character is the index, so "item_box_3" gives 3. This reads one digit only, which a
    // tenth kind of box would outgrow.
    PaintItemBox(c, name.back() - '0');
    return;
  }
  if (name == "panel") {
    PaintPanel(c);
  } else if (name == "panel_title") {
    PaintTitleBar(c);
  } else if (name == "panel_dark") {
    PaintInset(c, Palette::Hex(0x151A27), Palette::Hex(0x2C3550), 12, 1.5f);
  } else if (name == "row") {
    PaintInset(c, Palette::Hex(0x252D43), Palette::Hex(0x343F5C), 10, 1.5f);
  } else if (name == "slot") {
    PaintInset(c, Palette::Hex(0x161B29), Palette::Hex(0x2E3750), 10, 1.5f);
  } else if (name == "tab_on" || name == "tab_off") {
    PaintTab(c, name == "tab_on");
  } else if (name == "toggle_box") {
    PaintInset(c, Palette::Hex(0x12161F), Palette::Hex(0x5A6785), 8, 2);
  } else if (name == "input_box") {
    PaintInset(c, Palette::Hex(0x12161F), Palette::PanelBorder(), 10, 2);
  } else if (name == "slider_track" || name == "gauge_back") {
    // Slider and gauge share one track, and a slider's fill shares the full gauge's gold, so a
    // change here alters both.
    PaintCapsule(c, Palette::Hex(0x0E1119), Palette::Hex(0x191E2B), true);
  } else if (name == "slider_fill" || name == "gauge_fill_full") {
    PaintCapsule(c, PixelCanvas::Shade(Palette::Gold(), 0.25f),
                 PixelCanvas::Shade(Palette::Gold(), -0.2f), false);
  } else if (name == "gauge_fill") {
    PaintCapsule(c, PixelCanvas::Shade(Palette::Good(), 0.25f),
                 PixelCanvas::Shade(Palette::Good(), -0.25f), false);
  } else if (name == "gauge_fill_blue") {
    PaintCapsule(c, PixelCanvas::Shade(Palette::Info(), 0.25f),
                 PixelCanvas::Shade(Palette::Info(), -0.25f), false);
  } else if (name == "slider_handle") {
    PaintHandle(c);
  } else if (name == "badge") {
    PaintBadge(c);
  } else if (name == "divider") {
    PaintDivider(c);
  } else if (name == "glow") {
    PaintGlow(c, Palette::Hex(0xFFFFFF));
  } else if (name == "glow_gold") {
    PaintGlow(c, Palette::Gold());
  }
}
