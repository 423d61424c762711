/*
 * Paints a battle's backdrop in code. Picture folds the map number onto a row of the look table
 * and, on the first request for that row, has PaintBackdrop fill a sprite from back to front: sky,
 * sun, two ranges, ground, bands, then tufts. The sprite stays in a static map keyed by row, so
 * map numbers that wrap onto the same look share it. The scatter comes from BackdropNoise with
 * fixed seeds, so a look comes out the same each time it is painted.
 */
#include "battle/views/shared/BattleBackdrop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/sprites/Sprite.h"
#include "ui/Palette.h"
#include "ui/PixelCanvas.h"

namespace {

using engine::Vec2;

// Rows fill Look in its declared order, eight colours and then peaks and rise. Row order matters:
// the special maps in the header pick rows by position, and a new row moves the point where map
// numbers wrap.
constexpr std::array<BattleBackdrop::Look, 7> kBackdropLooks{{
    // plains
    {0x3C6FB0, 0xA9CBE0, 0xFFF1B8, 0x7E9DB4, 0x4F7A5C, 0x6E9A5A, 0x24432A, 0x335C38, 5, 0.55f},
    // dry road at dusk
    {0x5A3A6A, 0xE8A05A, 0xFFD27A, 0xA06A5A, 0x7A5236, 0xB08A52, 0x4A3520, 0x6A5030, 3, 0.5f},
    // snow pass
    {0x6F86A8, 0xD8E2EC, 0xF4F6FA, 0xB8C6D8, 0x8A9CB2, 0xC8D2DE, 0x5A6678, 0x9AA6B8, 7, 0.8f},
    // river marsh in mist
    {0x2E5A66, 0x9CC4BE, 0xE8F4E6, 0x6E9A98, 0x3E6A5E, 0x5C8A72, 0x1C3632, 0x2E5248, 4, 0.4f},
    // red rock
    {0x4A2A2E, 0xC0705A, 0xFFB48A, 0x8A4E44, 0x5E3A32, 0x8A6250, 0x33231E, 0x4E3A30, 8, 0.7f},
    // the raid's stormy night
    {0x141428, 0x4A3A6A, 0xD8D0FF, 0x3A3458, 0x2A2440, 0x4A4262, 0x1A1628, 0x2E2A44, 6, 0.6f},
    // the tier arena's evening
    {0x2A3A6A, 0xD89A6A, 0xFFE2A0, 0x8A6A7A, 0x6A4E4A, 0xA8865E, 0x3E2E22, 0x5E4632, 2, 0.35f},
}};

// A repeatable number in [0, 1) from a seed and an index.
float BackdropNoise(int seed, int index) {
  // Unsigned arithmetic wraps by definition, so large products are harmless here. Only the low 16
  // bits are kept, which caps the result at 65535/65536, just under 1.
  uint32_t h = static_cast<uint32_t>(seed) * 2654435761u ^ static_cast<uint32_t>(index) * 40503u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFFu) / 65536.0f;
}

// A mountain range's outline from the left edge to the right, closed along the bottom.
std::vector<Vec2> RangeOutline(float w, float base, float height, int peaks, int seed) {
  // Needs at least one peak, since steps is a divisor. Five peaks give ten steps, so eleven
  // outline points between the two base corners.
  std::vector<Vec2> points{{0, base}};
  const int steps = peaks * 2;
  for (int k = 0; k <= steps; ++k) {
    const float x = w * static_cast<float>(k) / static_cast<float>(steps);
    const float draw = BackdropNoise(seed, k);
    // Odd points are summits at 0.55 to 1 of the height and even ones dips at 0.15 to 0.45, so a
    // summit stands above both its neighbours whatever the draw.
    const float up = k % 2 == 1 ? 0.55f + 0.45f * draw : 0.15f + 0.3f * draw;
    points.push_back({x, base - height * up});
  }
  points.push_back({w, base});
  return points;
}

// At t = 0 this is a, at t = 1 it is b. The alpha of both is dropped and the result is opaque.
engine::Color MixColour(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

void PaintBackdrop(PixelCanvas& c, const BattleBackdrop::Look& look, int seed) {
  const float w = c.w(), h = c.h();
  const float horizon = h * BattleBackdrop::kHorizon;
  const engine::Color skyLow = Palette::Hex(look.skyLow);
  c.RoundRect({0, 0, w, horizon + 2}, 0, Palette::Hex(look.skyTop), skyLow);
  // Index 99 lies clear of the outlines' indices, which end at twice the peaks, and of the tufts'
  // from 200 and 400, so the sun's draw is not tied to theirs.
  const Vec2 sun{w * (0.2f + 0.6f * BackdropNoise(seed, 99)), horizon * 0.42f};
  c.Circle(sun, horizon * 0.3f, PixelCanvas::WithAlpha(Palette::Hex(look.sun), 0.18f));
  c.Circle(sun, horizon * 0.13f, Palette::Hex(look.sun));
  // The far range fades into the sky, the near one stands darker: depth by haze.
  const float sky = horizon * look.rise;
  c.Polygon(RangeOutline(w, horizon + 1, sky, look.peaks, seed),
            MixColour(Palette::Hex(look.farRange), skyLow, 0.35f), Palette::Hex(look.farRange));
  // The other seed and the three extra peaks keep the near range from tracing the far one; its
  // lower height leaves the far summits in view.
  c.Polygon(RangeOutline(w, horizon + 1, sky * 0.55f, look.peaks + 3, seed + 7),
            Palette::Hex(look.nearRange), MixColour(Palette::Hex(look.nearRange), skyLow, 0.2f));
  // The ground: hazy at the horizon, dark and rich in front.
  const engine::Color far = Palette::Hex(look.groundFar), near = Palette::Hex(look.groundNear);
  c.RoundRect({0, horizon, w, h - horizon}, 0, far, near);
  c.RoundRect({0, horizon, w, 3}, 0, PixelCanvas::WithAlpha(skyLow, 0.6f));
  // Bands that widen towards the viewer, as rows of a field seen from above.
  const engine::Color band = Palette::Hex(look.band);
  // The gaps grow by about a third each time (5, 6.6, 8.7 pixels), and the loop ends once y passes
  // the bottom edge.
  float y = horizon + 6, step = 5;
  for (int k = 0; y < h; ++k) {
    const float t = (y - horizon) / (h - horizon);
    c.RoundRect({0, y, w, std::max(1.0f, step * 0.35f)}, 0,
                PixelCanvas::WithAlpha(MixColour(far, band, t), 0.55f));
    y += step;
    step *= 1.32f;
  }
  // Tufts and stones, smaller and paler the farther they lie.
  for (int k = 0; k < 70; ++k) {
    const float t = BackdropNoise(seed, 200 + k);
    // Squaring t crowds the tufts towards the horizon: t = 0.5 lands only 0.28 of the way down.
    // The 0.04 keeps them off the horizon line itself.
    const float py = horizon + (h - horizon) * (0.04f + 0.96f * t * t);
    const float depth = (py - horizon) / (h - horizon);
    const float px = w * BackdropNoise(seed, 400 + k);
    const float size = 2 + 9 * depth;
    const engine::Color ink = MixColour(far, PixelCanvas::Shade(near, -0.3f), 0.4f + 0.6f * depth);
    if (k % 3 == 0)
      c.RoundRect({px, py - size * 0.5f, size * 1.6f, size}, size * 0.4f, ink);
    else
      c.Polygon({{px, py}, {px + size * 0.4f, py - size * 1.4f}, {px + size * 0.8f, py}}, ink);
  }
}

}  // namespace

int BattleBackdrop::LookCount() { return static_cast<int>(kBackdropLooks.size()); }

const BattleBackdrop::Look& BattleBackdrop::LookOf(int mapNumber) {
  // Raising the number to 1 before subtracting keeps a negative out of the unsigned cast. Map 8
  // gives 7 % 7 = 0, the first row again.
  return kBackdropLooks[static_cast<size_t>(std::max(mapNumber, 1) - 1) % kBackdropLooks.size()];
}

std::shared_ptr<const engine::Sprite> BattleBackdrop::Picture(int mapNumber) {
  const int look = (std::max(mapNumber, 1) - 1) % LookCount();
  static std::map<int, std::shared_ptr<const engine::Sprite>> pictures;
  auto it = pictures.find(look);
  if (it != pictures.end()) return it->second;
  const Look& chosen = kBackdropLooks[static_cast<size_t>(look)];
  // The callback holds chosen by reference, which is sound because the table has static lifetime.
  auto sprite = engine::Sprite::CreateProcedural(
      "battle_backdrop_" + std::to_string(look + 1), {1280, 720},
      [&chosen, look](engine::PixelImage& image) {
        PixelCanvas canvas(image);
        PaintBackdrop(canvas, chosen, look + 1);
      });
  pictures.emplace(look, sprite);
  return sprite;
}
