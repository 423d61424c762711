/*
 * Checks the shapes that partly filled images are drawn with, first as pure geometry in a unit
 * square and then through a real draw pass. Bars are plain rectangles, while radial fills are fans
 * of points whose second point lies where the sweep starts and whose last point lies where it
 * ends. The last test places a filled image on a canvas and reads back the commands that a
 * recording renderer received.
 */
#include "engine/ui/FillGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/DrawPass.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"

namespace {

using engine::FillGeometry;
using engine::Rect;
using engine::Vec2;

TEST(FillGeometryTest, BarsGrowFromTheirOrigin) {
  EXPECT_EQ(FillGeometry::Horizontal(0.25f, 0), (Rect{0, 0, 0.25f, 1}));
  // Origin 1 anchors the bar at the far side, so it starts at 1 - 0.25 = 0.75.
  EXPECT_EQ(FillGeometry::Horizontal(0.25f, 1), (Rect{0.75f, 0, 0.25f, 1}));
  EXPECT_EQ(FillGeometry::Vertical(0.4f, 0), (Rect{0, 0, 1, 0.4f}));
  EXPECT_EQ(FillGeometry::Vertical(0.4f, 1), (Rect{0, 0.6f, 1, 0.4f}));
  // Amounts outside 0..1 are clamped: 1.7 fills the whole square and -1 leaves no width.
  EXPECT_EQ(FillGeometry::Horizontal(1.7f, 0), (Rect{0, 0, 1, 1}));
  EXPECT_EQ(FillGeometry::Horizontal(-1, 0).width, 0);
}

using RadialCase = std::tuple<float, int, bool>;

// Parameters are the fill amount, the origin from 0 to 3, and whether the sweep runs clockwise.
class Radial : public ::testing::TestWithParam<RadialCase> {};

// The fill amount is the share of the full turn; the pie ends where the turn
// does, and stays inside the square.
TEST_P(Radial, SweepsTheAmountOfATurn) {
  auto [amount, origin, clockwise] = GetParam();
  std::vector<Vec2> fan = FillGeometry::Radial360(amount, origin, clockwise);
  // Has to stop the test when it fails, since the code below reads fan[1] and the last point.
  ASSERT_GE(fan.size(), 3u);
  for (const Vec2& p : fan) {
    EXPECT_GE(p.x, -1e-5);
    EXPECT_LE(p.x, 1 + 1e-5);
    EXPECT_GE(p.y, -1e-5);
    EXPECT_LE(p.y, 1 + 1e-5);
  }
  auto angle = [](Vec2 p) { return std::atan2(p.y - 0.5f, p.x - 0.5f) * 180 / 3.14159265f; };
  // fan[0] is left out because the sweep is measured between the first and the last point on the
  // rim.
  float swept = angle(fan.back()) - angle(fan[1]);
  if (clockwise) swept = -swept;
  // atan2 jumps at 180 degrees, so the difference may come out a full turn off. Counter-clockwise
  // from the top with 0.3, the angles are 90 and -162: -252 + 720 = 468, which leaves 108, or 0.3
  // of 360.
  swept = std::fmod(swept + 720, 360.f);
  // A full turn ends where it began, which measures as about 0 or just under 360, so the sweep is
  // set directly.
  if (amount >= 1) swept = 360;
  EXPECT_NEAR(swept, amount * 360, 0.01f);
}

// Five amounts, four origins and both directions give 40 cases.
INSTANTIATE_TEST_SUITE_P(Amounts, Radial,
                         ::testing::Combine(::testing::Values(0.05f, 0.3f, 0.65f, 0.99f, 1.f),
                                            ::testing::Values(0, 1, 2, 3), ::testing::Bool()));

// Area matches the amount only at these steps: an eighth turn from the middle of a side to a
// corner is a triangle of 0.5 * 0.5 / 2 = 0.125. In between, equal angles cut off unequal areas.
// Origins 0 and 2 run clockwise, 1 and 3 counter-clockwise.
TEST(FillGeometryTest, RadialAreaAtEighthTurnsIsTheAmount) {
  // Each eighth of the turn covers one eighth of the square.
  for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.f})
    for (int origin = 0; origin < 4; ++origin)
      EXPECT_NEAR(FillGeometry::FanArea(FillGeometry::Radial360(amount, origin, origin % 2 == 0)),
                  amount, 1e-5)
          << amount << " from " << origin;
}

TEST(FillGeometryTest, RadialStartsAtTheOriginAndTurnsTheRightWay) {
  // From the top, clockwise: a quarter reaches the right edge's middle.
  std::vector<Vec2> fan = FillGeometry::Radial360(0.25f, 2, true);
  ASSERT_GE(fan.size(), 3u);
  EXPECT_NEAR(fan[1].x, 0.5f, 1e-5);
  // y points up in the unit square, so the top is y = 1.
  EXPECT_NEAR(fan[1].y, 1, 1e-5);
  EXPECT_NEAR(fan.back().x, 1, 1e-5);
  EXPECT_NEAR(fan.back().y, 0.5f, 1e-5);
  // Counter-clockwise from the bottom, a quarter reaches the right edge too.
  fan = FillGeometry::Radial360(0.25f, 0, false);
  EXPECT_NEAR(fan.back().x, 1, 1e-5);
  EXPECT_NEAR(fan.back().y, 0.5f, 1e-5);
  // An amount of zero gives no points at all, not a flat fan.
  EXPECT_TRUE(FillGeometry::Radial360(0, 0, true).empty());
}

TEST(FillGeometryTest, FilledImageDrawsOnlyItsPart) {
  test::Harness harness;
  engine::Screen::SetSize(1280, 720);
  auto* root = engine::GameObject::Create("Canvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  // Keeps one canvas unit equal to one screen pixel, so the expected rectangles can be worked out
  // by hand.
  canvas->SetScaleMode(engine::Canvas::ScaleMode::ConstantPixelSize);
  auto* bar = engine::GameObject::Create("Bar", root);
  bar->transform().SetSizeDelta({400, 20});
  auto* image = bar->AddComponent<engine::Image>();
  image->SetFillMethod(engine::Image::FillMethod::Horizontal);
  image->SetFillOrigin(engine::Image::kOriginRight);
  image->SetFillAmount(0.25f);

  engine::NullRenderer renderer;
  engine::DrawPass::DrawFrame(renderer);
  ASSERT_EQ(renderer.commands().size(), 1u);
  const auto& command = renderer.commands()[0];
  // The whole bar is drawn, clipped to its right quarter.
  EXPECT_EQ(command.bounds, (Rect{440, 350, 400, 20}));
  ASSERT_TRUE(command.clip);
  // The bar is centred on the screen, at x = (1280 - 400) / 2 = 440 and y = (720 - 20) / 2 = 350.
  // Its right quarter starts at 440 + 300 = 740 and is 100 wide.
  EXPECT_EQ(*command.clip, (Rect{740, 350, 100, 20}));

  image->SetFillMethod(engine::Image::FillMethod::Radial360);
  image->SetFillAmount(0.5f);
  engine::DrawPass::DrawFrame(renderer);
  ASSERT_EQ(renderer.commands().size(), 1u);
  // A pie is no rectangle, so it cannot be made by clipping and is sent as triangles. The count is
  // 1 again because the renderer keeps only the latest frame's commands.
  EXPECT_EQ(renderer.commands()[0].kind, engine::NullRenderer::Command::Kind::Triangles);

  image->SetFillAmount(0);
  engine::DrawPass::DrawFrame(renderer);
  // An empty fill must issue no command, not one with an empty clip.
  EXPECT_TRUE(renderer.commands().empty());
}

}  // namespace
