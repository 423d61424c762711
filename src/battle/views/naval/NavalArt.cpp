/*
 * Paints the naval pictures in code on a PixelCanvas. Each picture method keeps its sprites in
 * function-local statics, so they are created on the first call and the same shared sprites are
 * handed out afterwards. Shapes are placed in fractions of the canvas with y growing downwards,
 * while line widths and corner radii are fixed numbers that do not follow the canvas size.
 */
#include "battle/views/naval/NavalArt.h"

#include <functional>

#include "engine/sprites/Sprite.h"
#include "ui/Palette.h"
#include "ui/PixelCanvas.h"

namespace {

// The painter is captured by value, so the callback holds its own copy and does not depend on this
// call's arguments staying alive.
std::shared_ptr<const engine::Sprite> NavalSprite(const char* name,
                                           std::function<void(PixelCanvas&)> painter,
                                           engine::Vec2 size) {
  return engine::Sprite::CreateProcedural(name, size, [painter](engine::PixelImage& image) {
    PixelCanvas canvas(image);
    painter(canvas);
  });
}

// Paints from back to front, later shapes covering earlier ones. On a 256 by 192 canvas the hull's
// level deck lies at y 123 and its keel at 173.
void PaintShip(PixelCanvas& c, engine::Color sail, engine::Color flag) {
  const float w = c.w(), h = c.h();
  const engine::Color wood = Palette::Hex(0x7A4E2D), dark = Palette::Hex(0x3B2414);
  // Hull: a raised stern on the left, the bow rising to the right.
  c.Polygon({{w * 0.04f, h * 0.6f},
             {w * 0.2f, h * 0.64f},
             {w * 0.82f, h * 0.64f},
             {w * 0.98f, h * 0.52f},
             {w * 0.86f, h * 0.9f},
             {w * 0.16f, h * 0.9f}},
            wood, dark);
  // Reaches from 0.5 to 0.66 of the height, overlapping the hull's upper edge so no gap shows
  // between them.
  c.RoundRect({w * 0.04f, h * 0.5f, w * 0.2f, h * 0.16f}, 3, Palette::Hex(0x8C5C36), dark);
  // Five dots from 0.3 to 0.74 of the width, about 28 pixels apart on a 256 pixel canvas.
  for (int k = 0; k < 5; ++k)
    c.Circle({w * (0.3f + 0.11f * static_cast<float>(k)), h * 0.74f}, h * 0.03f,
             Palette::Hex(0x1E120A));
  // Two masts with battened sails.
  for (float mx : {0.4f, 0.66f}) {
    // The mast goes down before its sail, which then covers the middle of it and leaves the tip
    // showing.
    c.Line({w * mx, h * 0.64f}, {w * mx, h * 0.06f}, 4, dark);
    c.RoundRect({w * (mx - 0.11f), h * 0.1f, w * 0.22f, h * 0.44f}, 4, sail,
                PixelCanvas::Shade(sail, -0.25f));
    // The step of 0.088 is a fifth of the sail's 0.44 height, so the four lines, at 0.188, 0.276,
    // 0.364 and 0.452, cut it into five equal strips.
    for (int k = 1; k < 5; ++k)
      c.Line({w * (mx - 0.11f), h * (0.1f + 0.088f * static_cast<float>(k))},
             {w * (mx + 0.11f), h * (0.1f + 0.088f * static_cast<float>(k))}, 2,
             PixelCanvas::Shade(sail, -0.4f));
  }
  // Starts at 0.66, the second mast's x, so the pennant flies from that mast towards the bow.
  c.Polygon({{w * 0.66f, h * 0.02f}, {w * 0.8f, h * 0.05f}, {w * 0.66f, h * 0.09f}}, flag);
}

}  // namespace

// The first call creates both ships, whichever side was asked for.
std::shared_ptr<const engine::Sprite> NavalArt::Ship(bool isMine) {
  static auto mine = NavalSprite("naval_ship_mine",
                          [](PixelCanvas& c) {
                            PaintShip(c, Palette::Hex(0xE8D9B5), Palette::Info());
                          },
                          {256, 192});
  static auto enemy = NavalSprite("naval_ship_enemy",
                           [](PixelCanvas& c) {
                             PaintShip(c, Palette::Hex(0xB8483A), Palette::Bad());
                           },
                           {256, 192});
  return isMine ? mine : enemy;
}

std::shared_ptr<const engine::Sprite> NavalArt::Arrow(bool isFire) {
  // Returns a painter that holds its own copy of fire; a reference to the parameter would dangle
  // once paint has returned.
  auto paint = [](bool fire) {
    return [fire](PixelCanvas& c) {
      const float w = c.w(), h = c.h();
      // The arrow points right when unrotated, which the field relies on when it turns the image
      // along the flight path.
      c.Line({w * 0.05f, h * 0.5f}, {w * 0.8f, h * 0.5f}, 3, Palette::Hex(0xD8C8A0));
      c.Polygon({{0, h * 0.2f}, {w * 0.14f, h * 0.5f}, {0, h * 0.8f}}, Palette::Hex(0xF2F4F8));
      // The glow is painted before the head so that the head stays visible on top of it.
      if (fire) c.Circle({w * 0.86f, h * 0.5f}, h * 0.42f, Palette::Hex(0xFFC43D, 0.8f));
      c.Polygon({{w * 0.78f, h * 0.2f}, {w, h * 0.5f}, {w * 0.78f, h * 0.8f}},
                fire ? Palette::Hex(0xFF5A1F) : Palette::Hex(0xC9D1DC));
    };
  };
  static auto plain = NavalSprite("naval_arrow", paint(false), {64, 16});
  static auto fire = NavalSprite("naval_fire_arrow", paint(true), {64, 16});
  return isFire ? fire : plain;
}

std::shared_ptr<const engine::Sprite> NavalArt::Flames() {
  static auto sprite = NavalSprite("naval_flames",
                            [](PixelCanvas& c) {
                              const float w = c.w(), h = c.h();
                              for (int k = 0; k < 3; ++k) {
                                // Centres fall at 0.2, 0.5 and 0.8 of the width. Each flame is
                                // 0.28 wide, just under the 0.3 step, so neighbours do not touch
                                // at the base.
                                const float x = w * (0.2f + 0.3f * static_cast<float>(k));
                                c.Polygon({{x - w * 0.14f, h}, {x, h * 0.1f}, {x + w * 0.14f, h}},
                                          Palette::Hex(0xFFD23D), Palette::Hex(0xE5482D));
                              }
                            },
                            {96, 64});
  return sprite;
}

std::shared_ptr<const engine::Sprite> NavalArt::Wave() {
  static auto sprite = NavalSprite("naval_wave",
                            [](PixelCanvas& c) {
                              const float w = c.w(), h = c.h();
                              // Two crests with a trough between them, in translucent colours so
                              // the sea shows through.
                              c.Polygon({{0, h}, {w * 0.3f, h * 0.2f}, {w * 0.55f, h * 0.5f},
                                         {w * 0.75f, h * 0.1f}, {w, h}},
                                        Palette::Hex(0xBFE3F2, 0.55f), Palette::Hex(0x2F7FA8, 0.1f));
                            },
                            {128, 24});
  return sprite;
}
