/*
 * Checks that a sprite drawn by a callback is painted at the size it is shown at and reaches the
 * target without scaling. The callback fills a two-colour image and records each size it was asked
 * for, so a test can count paintings as well as look at them. Each test draws boxes between
 * BeginFrame and EndFrame on a fresh offscreen renderer, and pixels are read back through a saved
 * screenshot.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/sprites/Sprite.h"
#include "support/Harness.h"

namespace {

using engine::Vec2;

// Left half red, right half blue, whatever the size.
std::shared_ptr<engine::Sprite> HalvesSprite(std::vector<Vec2>* painted) {
  // Each run of the callback appends a size, so the vector must outlive every draw of the sprite.
  // The {64, 64} here is not what gets painted: a 100 by 50 box asks for a 100 by 50 image.
  return engine::Sprite::CreateProcedural("halves", {64, 64}, [painted](engine::PixelImage& image) {
    painted->push_back({static_cast<float>(image.width), static_cast<float>(image.height)});
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        image.argb[y * image.width + x] = x < image.width / 2 ? 0xFFFF0000u : 0xFF0000FFu;
  });
}

engine::Quad Box(float x, float y, float w, float h) {
  return {{Vec2{x, y}, Vec2{x + w, y}, Vec2{x + w, y + h}, Vec2{x, y + h}},
          {0, 0},
          {1, 1},
          engine::Color::White()};
}

class ProceduralSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    renderer = engine::SdlRenderer::CreateOffscreen(200, 100, error);
    ASSERT_TRUE(renderer) << error;
  }
  // The colour drawn at a pixel, as 0xRRGGBB.
  uint32_t Pixel(int x, int y) {
    std::string error;
    std::string path = (harness.dataDir() / "shot.png").string();
    EXPECT_TRUE(renderer->SaveScreenshot(path, error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // 0xDEAD matches none of the colours the tests expect, so a failed load also fails the
    // comparison.
    if (!loaded) return 0xDEAD;
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    // The pitch counts bytes and may include padding, so the row is found in bytes before the cast
    // to whole pixels.
    uint32_t value =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(shot->pixels) + y * shot->pitch)[x];
    SDL_FreeSurface(shot);
    return value & 0xFFFFFFu;
  }

  test::Harness harness;
  std::unique_ptr<engine::SdlRenderer> renderer;
};

TEST_F(ProceduralSpriteTest, PaintsAtTheDrawnSizeOnceWhileTheSizeHolds) {
  std::vector<Vec2> painted;
  auto sprite = HalvesSprite(&painted);
  EXPECT_TRUE(sprite->isProcedural());
  EXPECT_FALSE(sprite->isPlaceholder());
  for (int frame = 0; frame < 3; ++frame) {
    renderer->BeginFrame(engine::Color::Black());
    renderer->DrawQuad({sprite.get(), false}, Box(10, 10, 100, 50));
    renderer->EndFrame();
  }
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_EQ(painted[0], (Vec2{100, 50}));
  EXPECT_EQ(renderer->cachedPaintings(), 1u);

  renderer->BeginFrame(engine::Color::Black());
  renderer->DrawQuad({sprite.get(), false}, Box(10, 10, 40, 40));
  renderer->DrawQuad({sprite.get(), true}, Box(60, 10, 40, 40));
  renderer->EndFrame();
  // Both boxes are 40 by 40, yet the differing flag needs a painting of its own: 1 + 2 = 3.
  ASSERT_EQ(painted.size(), 3u);
  EXPECT_EQ(painted[1], (Vec2{40, 40}));
}

TEST_F(ProceduralSpriteTest, ThePaintingLandsPixelForPixel) {
  std::vector<Vec2> painted;
  auto sprite = HalvesSprite(&painted);
  renderer->BeginFrame(engine::Color::Black());
  renderer->DrawQuad({sprite.get(), false}, Box(10, 10, 100, 50));
  renderer->EndFrame();
  // The halves meet between x = 59 and 60: no column is lost or doubled.
  EXPECT_EQ(Pixel(10, 30), 0xFF0000u);
  // The box starts at x = 10 and half its width is 50, so the last red column is 10 + 50 - 1 = 59.
  EXPECT_EQ(Pixel(59, 30), 0xFF0000u);
  EXPECT_EQ(Pixel(60, 30), 0x0000FFu);
  EXPECT_EQ(Pixel(109, 59), 0x0000FFu);
  EXPECT_EQ(Pixel(110, 30), 0x000000u);
}

}  // namespace
