/*
 * Turns a name into a picture made of sky, land and figures. Paint reads the number at the end of
 * a panel name, while PaintComicPage hashes any name; both derive a scene and a seed from that
 * value and hand them to PaintScene, so nothing here is random or stored. PaintScene lays the land
 * first and then adds buildings, banners and figures from back to front, as later shapes cover
 * earlier ones. All positions are fractions of the target box, with y growing downwards.
 */
#include "ui/StoryArt.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/sprites/PixelImage.h"
#include "engine/sprites/Placeholder.h"
#include "ui/FigureCatalog.h"
#include "ui/FigurePainter.h"
#include "ui/Palette.h"
#include "ui/PixelCanvas.h"

using engine::Color;
using engine::Vec2;
using Box = PixelCanvas::Box;

namespace {

constexpr const char* kPanelPrefix = "story_panel_";
constexpr int kHeroCount = 45;

// The scenes a panel can show.
enum class Scene { council, charge, portrait, fortress };

// Gives -1 unless the prefix is followed by digits alone, so "story_panel_12" gives 12, while
// "story_panel_" and "story_panel_1b" are refused. Knows and Paint both rely on the negative
// result.
int PanelNumber(const std::string& name) {
  std::string prefix = kPanelPrefix;
  if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size()) return -1;
  for (size_t i = prefix.size(); i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
  return std::atoi(name.c_str() + prefix.size());
}

// The hero a scene shows, as a figure from the hero's row.
FigureLook StoryHero(uint32_t pick) {
  // The remainder plus one keeps the number within 1 to kHeroCount: a pick of 42 gives
  // "char_43_1", and 45 wraps to "char_1_1".
  return FigureCatalog::ForFace("char_" + std::to_string(pick % kHeroCount + 1) + "_1");
}

FigureLook StoryTrooper(uint32_t pick) {
  return FigureCatalog::ForFace(pick % 2 ? "enemy_c01_1" : "enemy_c01_2");
}

// Sky, a far ridge and the near ground, in tones turned by the hue.
void PaintLand(PixelCanvas& c, const Box& b, float hue, float horizon) {
  Color sky = engine::Placeholder::FromHsv(hue, 0.35f, 0.95f);
  c.RoundRect(b, 0, PixelCanvas::Shade(sky, 0.35f), sky);
  // The horizon is a fraction measured from the top, so a larger value leaves less ground. The
  // ridge's peaks rise from this line by up to 0.17 of the height.
  float y = b.y + b.h * horizon;
  Color ridge = engine::Placeholder::FromHsv(hue + 30, 0.25f, 0.6f);
  c.Polygon({{b.x, y}, {b.x + b.w * 0.2f, y - b.h * 0.12f}, {b.x + b.w * 0.38f, y - b.h * 0.04f},
             {b.x + b.w * 0.6f, y - b.h * 0.17f}, {b.x + b.w * 0.82f, y - b.h * 0.06f},
             {b.x + b.w, y - b.h * 0.1f}, {b.x + b.w, y}},
            PixelCanvas::Shade(ridge, 0.15f), ridge);
  Color ground = engine::Placeholder::FromHsv(hue + 70, 0.4f, 0.55f);
  c.RoundRect({b.x, y, b.w, b.y + b.h - y}, 0, ground, PixelCanvas::Shade(ground, -0.45f));
}

// A banner on a pole in a nation's colour.
void PaintBanner(PixelCanvas& c, Vec2 foot, float height, int nation) {
  // The clamp keeps the index within 0 to 3, so a nation of 0 takes the first colour and anything
  // above 4 the fourth.
  Color cloth = Palette::Nations()[static_cast<size_t>(std::clamp(nation, 1, 4) - 1)];
  c.Line(foot, {foot.x, foot.y - height}, std::max(1.5f, height * 0.03f), Palette::Hex(0x4A3422));
  c.Polygon({{foot.x, foot.y - height}, {foot.x + height * 0.4f, foot.y - height * 0.95f},
             {foot.x + height * 0.36f, foot.y - height * 0.62f}, {foot.x, foot.y - height * 0.6f}},
            cloth, PixelCanvas::Shade(cloth, -0.3f));
}

void PaintScene(PixelCanvas& c, const Box& b, Scene scene, uint32_t seed) {
  float hue = static_cast<float>(seed % 360u);
  switch (scene) {
    case Scene::council: {  // two heroes face to face under a roof
      PaintLand(c, b, hue, 0.62f);
      c.Polygon({{b.x, b.y + b.h * 0.16f}, {b.x + b.w * 0.5f, b.y}, {b.x + b.w, b.y + b.h * 0.16f}},
                Palette::Hex(0x5A2A22));
      float w = b.w * 0.5f;
      FigurePainter::Paint(StoryHero(seed), c, {b.x, b.y + b.h * 0.3f, w, b.h * 0.7f});
      // The second hero's pick is derived from the same seed: seed 42 gives picks 42 and 17, hence
      // char_43_1 facing char_18_1.
      FigurePainter::Paint(StoryHero(seed / 7 + 11), c, {b.x + w, b.y + b.h * 0.3f, w, b.h * 0.7f});
      break;
    }
    case Scene::charge: {  // a leader before ranks of troopers
      PaintLand(c, b, hue, 0.45f);
      FigureLook hero = StoryHero(seed);
      for (int i = 0; i < 5; ++i) {
        // Each trooper is 0.22 of the width but the step is 0.2, so neighbours overlap slightly
        // and the rank has no gaps. Consecutive picks alternate the two trooper looks.
        float w = b.w * 0.22f;
        FigurePainter::Paint(StoryTrooper(seed + static_cast<uint32_t>(i)), c,
                             {b.x + i * b.w * 0.2f - w * 0.1f, b.y + b.h * 0.36f, w, w * 1.33f});
      }
      PaintBanner(c, {b.x + b.w * 0.12f, b.y + b.h * 0.5f}, b.h * 0.3f, hero.nation);
      // The width is limited by both sides of the box because the figure is 1.33 times as tall as
      // wide: at half the box height it stands about 0.67 of it, with its feet on the lower edge.
      float w = std::min(b.w * 0.62f, b.h * 0.5f);
      FigurePainter::Paint(hero, c, {b.x + (b.w - w) / 2, b.y + b.h - w * 1.33f, w, w * 1.33f});
      break;
    }
    case Scene::portrait: {  // one hero close, a banner behind
      PaintLand(c, b, hue, 0.7f);
      FigureLook hero = StoryHero(seed);
      PaintBanner(c, {b.x + b.w * 0.1f, b.y + b.h * 0.75f}, b.h * 0.6f, hero.nation);
      float w = std::min(b.w * 0.9f, b.h * 0.72f);
      FigurePainter::Paint(hero, c, {b.x + (b.w - w) / 2, b.y + b.h - w * 1.33f, w, w * 1.33f});
      break;
    }
    case Scene::fortress: {  // a walled city on the hills, a rider of the story before it
      PaintLand(c, b, hue, 0.55f);
      Color wall = Palette::Hex(0x6A6258);
      // Must match the horizon given to PaintLand above, or the wall would float over the ground
      // or sink into it.
      float base = b.y + b.h * 0.55f;
      c.RoundRect({b.x + b.w * 0.15f, base - b.h * 0.14f, b.w * 0.7f, b.h * 0.14f}, 0, wall,
                  PixelCanvas::Shade(wall, -0.3f));
      c.Polygon({{b.x + b.w * 0.38f, base - b.h * 0.14f}, {b.x + b.w * 0.5f, base - b.h * 0.26f},
                 {b.x + b.w * 0.62f, base - b.h * 0.14f}},
                Palette::Hex(0x4A2A22));
      c.RoundRect({b.x + b.w * 0.46f, base - b.h * 0.08f, b.w * 0.08f, b.h * 0.08f}, b.w * 0.02f,
                  Palette::Hex(0x221A16));
      float w = std::min(b.w * 0.5f, b.h * 0.42f);
      FigurePainter::Paint(StoryHero(seed), c, {b.x + b.w - w * 1.05f, b.y + b.h - w * 1.33f, w, w * 1.33f});
      break;
    }
  }
}

Scene SceneFor(uint32_t n) {
  // Neighbouring numbers get different scenes, and the cycle repeats after four.
  static constexpr Scene order[] = {Scene::portrait, Scene::council, Scene::charge, Scene::fortress};
  return order[n % 4];
}

}  // namespace

bool StoryArt::Knows(const std::string& name) {
  return PanelNumber(name) >= 0;
}

void StoryArt::Paint(const std::string& name, PixelCanvas& c) {
  int n = PanelNumber(name);
  if (n < 0) return;
  // Since 37 shares no factor with 45, the seed's hero pick repeats only after 45 consecutive
  // panels. Panel 1 gets seed 42 and, from SceneFor, the council.
  uint32_t seed = static_cast<uint32_t>(n) * 37u + 5u;
  PaintScene(c, {0, 0, c.w(), c.h()}, SceneFor(static_cast<uint32_t>(n)), seed);
  c.RoundRectBorder({0, 0, c.w(), c.h()}, 0, std::max(2.f, c.w() * 0.01f), Palette::Ink());
}

void StoryArt::PaintComicPage(const std::string& name, PixelCanvas& c) {
  float w = c.w(), h = c.h();
  c.RoundRect({0, 0, w, h}, 0, Palette::Hex(0xF3ECDA), Palette::Hex(0xE2D6B8));
  uint32_t seed = engine::Placeholder::Hash(name);
  // The panels below subtract one and a half gaps and start half a gap past the dividing line,
  // which leaves one full gap everywhere. On a page 400 wide the gap is 12, and the lower panels
  // span 12 to 194 and 206 to 388.
  float gap = std::max(4.f, w * 0.03f);
  // Three panels: a wide one on top, two below.
  Box panels[3] = {
      {gap, gap, w - 2 * gap, h * 0.45f - gap * 1.5f},
      {gap, h * 0.45f + gap / 2, w * 0.5f - gap * 1.5f, h * 0.55f - gap * 1.5f},
      {w * 0.5f + gap / 2, h * 0.45f + gap / 2, w * 0.5f - gap * 1.5f, h * 0.55f - gap * 1.5f}};
  for (int i = 0; i < 3; ++i) {
    uint32_t panelSeed = seed / 3u + static_cast<uint32_t>(i) * 101u;
    // Each panel is drawn on its own picture so the scene stays inside its border.
    const Box& b = panels[i];
    // Sizes are cut to whole pixels and held to at least 2, so a tiny page still yields a usable
    // picture. The border below takes its size from the picture, not from the box, to fit what was
    // stamped.
    engine::PixelImage picture(std::max(2, static_cast<int>(b.w)), std::max(2, static_cast<int>(b.h)));
    PixelCanvas panel(picture);
    // Adding the panel's index to the seed gives the three panels of a page three different
    // scenes.
    PaintScene(panel, {0, 0, panel.w(), panel.h()}, SceneFor(seed + static_cast<uint32_t>(i)), panelSeed);
    c.Stamp(picture, static_cast<int>(b.x), static_cast<int>(b.y));
    c.RoundRectBorder({b.x, b.y, static_cast<float>(picture.width), static_cast<float>(picture.height)}, 0,
                      std::max(2.f, w * 0.008f), Palette::Ink());
  }
}
