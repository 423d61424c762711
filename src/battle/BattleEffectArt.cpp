/*
 * Paints the battle effect pictures in code and turns effect numbers into a colour and a size.
 * Each picture is made on its first request and kept in a function static, so later calls share
 * one sprite. The shapes are painted in white, and their colour comes separately from Tint.
 */
#include "battle/BattleEffectArt.h"

#include "engine/sprites/Sprite.h"
#include "ui/Palette.h"
#include "ui/PixelCanvas.h"

namespace {

// The painter is captured by value, so the sprite's callback does not depend on the argument
// outliving this call.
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

std::shared_ptr<const engine::Sprite> BattleEffectArt::Burst() {
  static auto sprite = Make("battle_burst", [](PixelCanvas& c) {
    const engine::Vec2 centre{c.w() / 2, c.h() / 2};
    c.Polygon(PixelCanvas::StarPoints(centre, c.w() * 0.48f, c.w() * 0.18f, 8),
              PixelCanvas::WithAlpha(kWhite, 0.9f));
    c.Circle(centre, c.w() * 0.16f, kWhite);
  });
  return sprite;
}

std::shared_ptr<const engine::Sprite> BattleEffectArt::SkillBurst() {
  static auto sprite = Make("battle_skill_burst", [](PixelCanvas& c) {
    const engine::Vec2 centre{c.w() / 2, c.h() / 2};
    c.Circle(centre, c.w() * 0.48f, PixelCanvas::WithAlpha(kWhite, 0.25f));
    c.Polygon(PixelCanvas::StarPoints(centre, c.w() * 0.46f, c.w() * 0.24f, 12),
              PixelCanvas::WithAlpha(kWhite, 0.6f));
    c.Polygon(PixelCanvas::StarPoints(centre, c.w() * 0.3f, c.w() * 0.12f, 6), kWhite);
  });
  return sprite;
}

std::shared_ptr<const engine::Sprite> BattleEffectArt::Comet() {
  static auto sprite = Make(
      "battle_comet",
      [](PixelCanvas& c) {
        const float h = c.h();
        c.Polygon({{0, h * 0.42f}, {c.w() * 0.7f, h * 0.1f}, {c.w(), h * 0.5f},
                   {c.w() * 0.7f, h * 0.9f}, {0, h * 0.58f}},
                  PixelCanvas::WithAlpha(kWhite, 0.5f));
        c.Circle({c.w() * 0.78f, h * 0.5f}, h * 0.38f, kWhite);
      },
      {160, 64});
  return sprite;
}

engine::Color BattleEffectArt::Tint(E_Effect kind) {
  const int k = static_cast<int>(kind);
  int colour = 0;
  // The numbers 1001 to 1009 repeat the three colours: 1001 gives 1, 1005 gives 2 and 1009 gives
  // 3.
  if (k > 1000 && k < 1010) colour = (k - 1001) % 3 + 1;
  // Below 3600 the hundreds choose the colour, so 3205 gives 2; from there on the last digit does,
  // so 3602 gives 2 as well.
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

float BattleEffectArt::SizeOf(E_Effect kind) {
  const int k = static_cast<int>(kind);
  // The integer division makes steps of three: 1001 to 1003 give 60, 1004 to 1006 give 90, 1007 to
  // 1009 give 120.
  if (k > 1000 && k < 1010) return 60.0f + 30.0f * static_cast<float>((k - 1001) / 3);
  if (k >= 3600) return 300;
  if (k >= 3000) return 200;
  return 90;
}
