/*
 * Paints the battle's simple sprites in code and gives effect kinds their colour and size. Each
 * sprite function keeps its result in a static, so it is created on the first call and the same
 * sprite is shared afterwards. Shapes are placed as shares of the canvas, which ties them to its
 * proportions rather than to pixels. Tint and SizeOf work on the numeric value of E_Effect, so
 * renumbering that enum would change how effects look.
 */
#include "battle/views/shared/BattleArt.h"

#include "engine/sprites/Sprite.h"
#include "ui/Palette.h"
#include "ui/PixelCanvas.h"

namespace {

// The painter is copied into the closure, so it stays valid if the painting happens after Make has
// returned.
std::shared_ptr<const engine::Sprite> Make(const char* name,
                                           std::function<void(PixelCanvas&)> painter,
                                           engine::Vec2 size = {128, 128}) {
  return engine::Sprite::CreateProcedural(name, size, [painter](engine::PixelImage& image) {
    PixelCanvas canvas(image);
    painter(canvas);
  });
}

const engine::Color kWhite = Palette::Hex(0xFFFFFF);

}  // namespace

std::shared_ptr<const engine::Sprite> BattleArt::Burst() {
  static auto sprite = Make("battle_burst", [](PixelCanvas& c) {
    const engine::Vec2 centre{c.w() / 2, c.h() / 2};
    // Measures are shares of the width: on the 128 canvas 0.48 is about 61, just short of the 64
    // from centre to edge, so the shape is not cut off.
    c.Polygon(PixelCanvas::StarPoints(centre, c.w() * 0.48f, c.w() * 0.18f, 8),
              PixelCanvas::WithAlpha(kWhite, 0.9f));
    c.Circle(centre, c.w() * 0.16f, kWhite);
  });
  return sprite;
}

std::shared_ptr<const engine::Sprite> BattleArt::SkillBurst() {
  static auto sprite = Make("battle_skill_burst", [](PixelCanvas& c) {
    const engine::Vec2 centre{c.w() / 2, c.h() / 2};
    // Painted from faintest to solid, as later shapes cover earlier ones: a glow at 0.25, a star
    // at 0.6, then a smaller opaque star.
    c.Circle(centre, c.w() * 0.48f, PixelCanvas::WithAlpha(kWhite, 0.25f));
    c.Polygon(PixelCanvas::StarPoints(centre, c.w() * 0.46f, c.w() * 0.24f, 12),
              PixelCanvas::WithAlpha(kWhite, 0.6f));
    c.Polygon(PixelCanvas::StarPoints(centre, c.w() * 0.3f, c.w() * 0.12f, 6), kWhite);
  });
  return sprite;
}

std::shared_ptr<const engine::Sprite> BattleArt::Comet() {
  static auto sprite = Make("battle_comet",
                            [](PixelCanvas& c) {
                              const float h = c.h();
                              // The tail is narrow on the left and widens towards the head, so the
                              // comet points right. The head's circle ends near x = 149 of 160,
                              // inside the canvas.
                              c.Polygon({{0, h * 0.42f},
                                         {c.w() * 0.7f, h * 0.1f},
                                         {c.w(), h * 0.5f},
                                         {c.w() * 0.7f, h * 0.9f},
                                         {0, h * 0.58f}},
                                        PixelCanvas::WithAlpha(kWhite, 0.5f));
                              c.Circle({c.w() * 0.78f, h * 0.5f}, h * 0.38f, kWhite);
                            },
                            {160, 64});
  return sprite;
}

std::shared_ptr<const engine::Sprite> BattleArt::Camp() {
  static auto sprite = Make(
      "battle_camp",
      [](PixelCanvas& c) {
        const float w = c.w(), h = c.h();
        const engine::Color stone = Palette::Hex(0x6B5B4A), dark = Palette::Hex(0x3E332A);
        // Two towers and the wall between them, battlements on top, a gate below.
        c.RoundRect({w * 0.02f, h * 0.28f, w * 0.26f, h * 0.7f}, 4, stone, dark);
        c.RoundRect({w * 0.72f, h * 0.28f, w * 0.26f, h * 0.7f}, 4, stone, dark);
        // Drawn after the towers, so the wall covers their inner edges and leaves no gap; the gate
        // further down must in turn follow the wall to be seen.
        c.RoundRect({w * 0.2f, h * 0.45f, w * 0.6f, h * 0.53f}, 3, Palette::Hex(0x7A6853), dark);
        for (int k = 0; k < 4; ++k) {
          // Whole-number division picks the tower and the remainder picks the block on it: k = 0
          // to 3 gives x = 10, 32, 150 and 172 on the 200 canvas, two on each tower.
          const float x = w * (0.05f + 0.7f * static_cast<float>(k / 2)) +
                          w * 0.11f * static_cast<float>(k % 2);
          c.RoundRect({x, h * 0.2f, w * 0.08f, h * 0.1f}, 2, stone);
        }
        c.RoundRect({w * 0.38f, h * 0.62f, w * 0.24f, h * 0.36f}, w * 0.1f, Palette::Hex(0x20160F));
        c.Line({w * 0.15f, h * 0.2f}, {w * 0.15f, h * 0.02f}, 3, dark);
        c.Polygon({{w * 0.15f, h * 0.02f}, {w * 0.3f, h * 0.07f}, {w * 0.15f, h * 0.12f}},
                  Palette::Bad());
        c.Line({w * 0.85f, h * 0.2f}, {w * 0.85f, h * 0.02f}, 3, dark);
        c.Polygon({{w * 0.85f, h * 0.02f}, {w, h * 0.07f}, {w * 0.85f, h * 0.12f}}, Palette::Bad());
      },
      {200, 200});
  return sprite;
}

std::shared_ptr<const engine::Sprite> BattleArt::Stone() {
  static auto sprite = Make("battle_stone",
                            [](PixelCanvas& c) {
                              // The corner radius is half the height of the shape, 6.4 of 12.8 on
                              // this canvas, which makes both ends fully round.
                              c.RoundRect({0, c.h() * 0.2f, c.w(), c.h() * 0.8f}, c.h() * 0.4f,
                                          kWhite, Palette::Hex(0xB0B0B0));
                            },
                            {32, 16});
  return sprite;
}

engine::Color BattleArt::Tint(E_Effect kind) {
  const int k = static_cast<int>(kind);
  int colour = 0;
  // Colours repeat in threes: 1001, 1002 and 1003 give 1, 2 and 3, and 1004 starts again at 1.
  if (k > 1000 && k < 1010) colour = (k - 1001) % 3 + 1;
  // Below 3600 the hundreds choose the colour, so 3205 gives 2; from 3600 on the last digit does,
  // so 3603 gives 3. Results outside 1 to 3, such as 4 from 3401, fall through to gold.
  if (k > 3100 && k < 4000) colour = (k / 100 == 36 || k / 100 >= 37) ? k % 10 : k / 100 - 30;
  switch (colour) {
    case 1:
      return Palette::Bad();
    case 2:
      return Palette::Info();
    case 3:
      return Palette::Good();
    default:
      return Palette::Gold();
  }
}

// In the first group the size grows with each three kinds: 1001 to 1003 give 60, 1004 to 1006 give
// 90 and 1007 to 1009 give 120. The 3600 test must stay ahead of the 3000 one, which would
// otherwise catch those kinds too.
float BattleArt::SizeOf(E_Effect kind) {
  const int k = static_cast<int>(kind);
  if (k > 1000 && k < 1010) return 60.0f + 30.0f * static_cast<float>((k - 1001) / 3);
  if (k >= 3600) return 300;
  if (k >= 3000) return 200;
  return 90;
}
