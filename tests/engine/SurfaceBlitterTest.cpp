// Blending straight into a surface: every row width and tint gives the per-pixel result,
// whichever wide path of the machine did the work.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/SurfaceBlitter.h"

namespace {

using engine::SurfaceBlitter;

uint32_t* Pixels(SDL_Surface* s) { return static_cast<uint32_t*>(s->pixels); }

// The blend written out for one pixel: source tinted, laid over the destination by its alpha.
uint32_t Expected(uint32_t s, uint32_t d, const uint32_t t[4]) {
  uint32_t a = ((s >> 24) * t[3]) >> 8;
  a += a >> 7;
  auto channel = [&](int shift, uint32_t w) {
    return (((((s >> shift) & 255) * w) >> 8) * a + ((d >> shift) & 255) * (256 - a)) >> 8;
  };
  return 0xFF000000u | (channel(16, t[0]) << 16) | (channel(8, t[1]) << 8) | channel(0, t[2]);
}

struct Case {
  int width;
  int tint[4];  // r, g, b, a as bytes
};

TEST(SurfaceBlitterTest, BlitMatchesThePerPixelBlendForEveryWidthAndTint) {
  const Case cases[] = {{1, {255, 255, 255, 255}},  {7, {255, 255, 255, 255}},
                        {8, {255, 255, 255, 255}},  {37, {255, 255, 255, 255}},
                        {64, {128, 200, 10, 255}},  {45, {255, 255, 255, 90}},
                        {17, {0, 0, 0, 0}},         {33, {255, 0, 255, 200}}};
  std::mt19937 random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, c.width, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, c.width, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(source && target);
    std::vector<uint32_t> before(c.width);
    for (int i = 0; i < c.width; ++i) {
      // Runs of clear, solid and in-between pixels, so every shortcut is crossed.
      uint32_t alpha = (i / 8) % 3 == 0 ? 0 : (i / 8) % 3 == 1 ? 255 : random() % 256;
      if (random() % 5 == 0) alpha = random() % 256;
      Pixels(source)[i] = (alpha << 24) | (random() & 0xFFFFFFu);
      before[i] = Pixels(target)[i] = 0xFF000000u | (random() & 0xFFFFFFu);
    }
    engine::Color tint{c.tint[0] / 255.f, c.tint[1] / 255.f, c.tint[2] / 255.f, c.tint[3] / 255.f};
    uint32_t weights[4];
    for (int k = 0; k < 4; ++k)
      weights[k] = static_cast<uint32_t>(c.tint[k]) + (static_cast<uint32_t>(c.tint[k]) >> 7);
    SurfaceBlitter::Box all{0, 0, c.width, 1};
    SurfaceBlitter::Blit(target, all, source, all, all, tint, false, false);
    for (int i = 0; i < c.width; ++i) {
      uint32_t want = c.tint[3] == 0 ? before[i] : Expected(Pixels(source)[i], before[i], weights);
      EXPECT_EQ(Pixels(target)[i], want) << "pixel " << i;
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(target);
  }
}

}  // namespace
