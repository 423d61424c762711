/*
 * Covers the drawn look of the interface from single pixels up to colour rules. PixelCanvas tests
 * read the ARGB buffer directly, and UiArt tests compare whole pictures painted by name. Sprite
 * tests check whether a PNG, a drawing or a placeholder answers a name, which needs the resources
 * path and the atlas registry set up beforehand and restored afterwards. StyleManager tests pin
 * how ranks, grades and attributes map to colours, including values outside the lists.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteAtlas.h"
#include "support/Harness.h"
#include "ui/Palette.h"
#include "ui/PixelCanvas.h"
#include "ui/StyleManager.h"
#include "ui/UiArt.h"
#include "ui/UiSprites.h"

namespace {

using engine::Color;

// Alpha is the top byte: 0xFFFF0000 gives 255.
uint32_t Alpha(uint32_t argb) {
  return argb >> 24;
}

TEST(PixelCanvasTest, EdgesAreSmoothedAndInsidesSolid) {
  engine::PixelImage image(40, 20);
  PixelCanvas canvas(image);
  canvas.RoundRect({0, 0, 40, 20}, 6, Color{1, 0, 0, 1});
  ASSERT_EQ(image.width, 40);
  // Pixels are stored row by row, so (x, y) sits at y * width + x.
  EXPECT_EQ(image.argb[10 * 40 + 20], 0xFFFF0000u);  // middle
  EXPECT_EQ(Alpha(image.argb[0]), 0u);               // the rounded-off corner
  // The pixel (2, 1) has its centre about 5.7 from the corner's centre at (6, 6). With a radius of
  // 6 the curve passes through it, so it is covered only in part.
  uint32_t edge = Alpha(image.argb[1 * 40 + 2]);     // on the corner's curve
  EXPECT_GT(edge, 0u);
  EXPECT_LT(edge, 255u);
}

TEST(PixelCanvasTest, GradientsRunTopToBottomAndOverPaintingBlends) {
  engine::PixelImage image(4, 100);
  PixelCanvas canvas(image);
  canvas.RoundRect({0, 0, 4, 100}, 0, Color{1, 1, 1, 1}, Color{0, 0, 0, 1});
  // Covers rows 0 to 9 only. At row 2 the gradient is still about 249, so half blue leaves red
  // near 124 and lifts blue to about 252.
  canvas.RoundRect({0, 0, 4, 10}, 0, Color{0, 0, 1, 0.5f});
  auto red = [&](int y) { return (image.argb[y * 4] >> 16) & 255; };
  // Both rows lie below the blue band, so they show the gradient alone.
  EXPECT_GT(red(20), red(80));
  // Half blue over near-white: red halves, blue stays high.
  EXPECT_NEAR(static_cast<int>(red(2)), 127, 6);
  EXPECT_GT(image.argb[2 * 4] & 255, 240u);
}

TEST(UiArtTest, DrawsTheSameEveryTimeAtAnySize) {
  for (const char* name : {"panel", "button_gold", "button_gold_pressed", "icon_dia", "icon_gold",
                           "card_frame_3", "card_attribute_2", "card_nationality_1"}) {
    // Two images of one size must match pixel for pixel, so a drawing may not depend on chance or
    // on what was painted before. The small one shows that the picture adapts to the image it is
    // given.
    engine::PixelImage a(96, 64), b(96, 64), small(20, 20);
    ASSERT_TRUE(UiArt::Paint(UiSprites::kAtlas, name, a)) << name;
    ASSERT_TRUE(UiArt::Paint(UiSprites::kAtlas, name, b));
    EXPECT_EQ(a.argb, b.argb) << name;
    ASSERT_TRUE(UiArt::Paint(UiSprites::kAtlas, name, small));
    EXPECT_EQ(small.width, 20);
    // Two blank images would also compare equal, so at least one pixel has to be visible.
    bool anything = false;
    for (uint32_t p : a.argb) anything = anything || Alpha(p) > 0;
    EXPECT_TRUE(anything) << name << " draws nothing";
  }
  engine::PixelImage image(10, 10);
  EXPECT_FALSE(UiArt::Paint(UiSprites::kAtlas, "no_such_picture", image));
}

TEST(UiArtTest, PressedButtonsSitLowerAndKindsDiffer) {
  engine::PixelImage up(100, 60), down(100, 60), dia(64, 64), gold(64, 64);
  UiArt::Paint(UiSprites::kAtlas, "button_blue", up);
  UiArt::Paint(UiSprites::kAtlas, "button_blue_pressed", down);
  // The top row of a pressed button is empty: the body moved down.
  EXPECT_GT(Alpha(up.argb[50]), 200u);
  // Index 50 is the middle of the top row in a 100 wide image, away from the rounded corners.
  EXPECT_EQ(Alpha(down.argb[50]), 0u);
  UiArt::Paint(UiSprites::kAtlas, "icon_dia", dia);
  UiArt::Paint(UiSprites::kAtlas, "icon_gold", gold);
  EXPECT_NE(dia.argb, gold.argb);
}

class UiSpritesTest : public ::testing::Test {
 protected:
  // The path points at the test's own folder, so a PNG can be placed there without touching the
  // real assets. Clearing the registry drops atlases loaded under the old path.
  void SetUp() override {
    saved = engine::Files::ResourcesPath();
    engine::Files::SetResourcesPath(harness.dataDir());
    engine::SpriteAtlas::ClearRegistry();
    UiArt::Install();
  }
  // Maker, registry and path are shared by the whole process, so they are reset for the tests that
  // follow.
  void TearDown() override {
    engine::SpriteAtlas::SetMaker(nullptr);
    engine::SpriteAtlas::ClearRegistry();
    engine::Files::SetResourcesPath(saved);
  }
  test::Harness harness;
  std::filesystem::path saved;
};

TEST_F(UiSpritesTest, APngOfTheNameReplacesTheDrawing) {
  auto folder = engine::SpriteAtlas::FolderOf(UiSprites::kAtlas);
  std::filesystem::create_directories(folder);
  // The file is written before the first Get, so the atlas finds it when it looks. Its pixels do
  // not matter, only that it is there.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_EQ(IMG_SavePNG(s, (folder / "icon_gold.png").c_str()), 0);
  SDL_FreeSurface(s);

  auto gold = UiSprites::Get("icon_gold");
  auto dia = UiSprites::Get("icon_dia");
  auto unknown = UiSprites::Get("icon_unknown_thing");
  // Even an unknown name yields a sprite, a placeholder, while an empty name yields null.
  ASSERT_TRUE(gold && dia && unknown);
  EXPECT_FALSE(gold->isProcedural());
  EXPECT_FALSE(gold->isPlaceholder());
  EXPECT_TRUE(dia->isProcedural());
  EXPECT_TRUE(unknown->isPlaceholder());
  EXPECT_EQ(UiSprites::Get(""), nullptr);
}

TEST(StyleManagerTest, RanksFallInTheirBands) {
  StyleManager style;
  struct Case {
    int rank;
    int element;
  };
  // Each band is tested at its upper end and one past it: up to 10 gives element 0, 11 to 100
  // gives 1, 101 to 1000 gives 2. Rank 1001 goes to element 4, skipping 3. Zero and negative ranks
  // fall in the first band.
  for (Case c : {Case{0, 0}, Case{-3, 0}, Case{10, 0}, Case{11, 1}, Case{100, 1}, Case{101, 2},
                 Case{1000, 2}, Case{1001, 4}})
    EXPECT_EQ(style.GetColorByRank(c.rank), style.colorRankChat[c.element]) << c.rank;
}

TEST(StyleManagerTest, GradesClampAndNoneIsWhite) {
  StyleManager style;
  EXPECT_EQ(style.GetColorByGrade(E_Grade::none), Color::White());
  // List positions start at normal, so rare is element 1 and ultraRare element 4. None has no
  // position and gives white.
  EXPECT_EQ(style.GetColorByGrade(E_Grade::normal), Palette::Grades()[0]);
  EXPECT_EQ(style.GetColorByGrade(E_Grade::ultraRare), Palette::Grades()[4]);
  EXPECT_EQ(style.GetColorByGrade(E_Grade::boss), Palette::Grades()[5]);
  EXPECT_EQ(style.GetColorByTier(E_Grade::rare), style.colorTiers[1]);
  EXPECT_EQ(style.GetColorByGradeForStamp(E_Grade::enemy), style.colorGradesForStampBox[5]);
  EXPECT_EQ(style.GetColorByAttributeForName(E_Attribute::blue, false), Palette::Attributes()[1]);
  EXPECT_EQ(style.GetColorByAttributeForName(E_Attribute::green, true),
            Palette::AttributesOff()[2]);
  EXPECT_EQ(style.GetColorByAttributeForName(E_Attribute::none, false), Color::White());
}

TEST(StyleManagerTest, AGradientPastItsListIsWhiteNotARead) {
  // Needed to catch the log line checked at the end.
  test::Harness harness;
  StyleManager style;
  EXPECT_EQ(style.GetGradientColor(E_Grade::rare, true), style.gradeStartGradientColor[1]);
  EXPECT_EQ(style.GetGradientColor(E_Grade::rare, false), style.gradeEndGradientColor[1]);
  // The gradient lists have no entry for boss, unlike the grade colours. The lookup gives white
  // instead of clamping to the last entry.
  EXPECT_EQ(style.GetGradientColor(E_Grade::boss, true), Color::White());
  EXPECT_EQ(style.GetGradientColor(E_Grade::none, false), Color::White());
  EXPECT_TRUE(harness.LogContains("no gradient colour for grade 7"));
}

}  // namespace
