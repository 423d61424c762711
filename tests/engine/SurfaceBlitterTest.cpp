// Blending straight into a surface: every row width and tint gives the per-pixel result,
// whichever wide path of the machine did the work.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/SurfaceBlitter.h"

namespace {

using engine::SurfaceBlitter;

// Holds only for 32 bit surfaces. The index counts pixels, so a row offset has to be pitch / 4.
uint32_t* Pixels(SDL_Surface* s) { return static_cast<uint32_t*>(s->pixels); }

// The blend written out for one pixel: source tinted, laid over the destination by its alpha.
uint32_t Expected(uint32_t s, uint32_t d, const uint32_t t[4]) {
  // Tint weights run from 0 to 256, and alpha is stretched the same way so that shifting by 8
  // loses nothing at full strength. Solid source and tint: 255 * 256 >> 8 = 255, plus 255 >> 7 =
  // 256, so the destination's share 256 - a is 0. A source alpha of 128 gives 129 against 127.
  uint32_t a = ((s >> 24) * t[3]) >> 8;
  a += a >> 7;
  auto channel = [&](int shift, uint32_t w) {
    return (((((s >> shift) & 255) * w) >> 8) * a + ((d >> shift) & 255) * (256 - a)) >> 8;
  };
  // The result's alpha is forced to 255, as the target is taken to be opaque.
  return 0xFF000000u | (channel(16, t[0]) << 16) | (channel(8, t[1]) << 8) | channel(0, t[2]);
}

// One row to blit. The widths include multiples of eight, such as 8 and 64, and others that leave
// a few pixels over, such as 7 and 37.
struct BlitCase {
  int width;
  int tint[4];  // r, g, b, a as bytes
};

TEST(SurfaceBlitterTest, BlitMatchesThePerPixelBlendForEveryWidthAndTint) {
  const BlitCase cases[] = {{1, {255, 255, 255, 255}},  {7, {255, 255, 255, 255}},
                        {8, {255, 255, 255, 255}},  {37, {255, 255, 255, 255}},
                        {64, {128, 200, 10, 255}},  {45, {255, 255, 255, 90}},
                        {17, {0, 0, 0, 0}},         {33, {255, 0, 255, 200}}};
  // A fixed seed gives the same pixels on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (const BlitCase& c : cases) {
    SCOPED_TRACE(c.width);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, c.width, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, c.width, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(source && target);
    std::vector<uint32_t> before(c.width);
    for (int i = 0; i < c.width; ++i) {
      // Runs of clear, solid and in-between pixels, so every shortcut is crossed.
      uint32_t alpha = (i / 8) % 3 == 0 ? 0 : (i / 8) % 3 == 1 ? 255 : random() % 256;
      // Breaks up the runs of eight: about one pixel in five gets an alpha of its own, so a group
      // that is nearly all clear or solid is met too.
      if (random() % 5 == 0) alpha = random() % 256;
      Pixels(source)[i] = (alpha << 24) | (random() & 0xFFFFFFu);
      // The blit overwrites the target, so its old pixels are kept to work out the expected blend.
      before[i] = Pixels(target)[i] = 0xFF000000u | (random() & 0xFFFFFFu);
    }
    // The blitter gets the tint as fractions and must arrive at the same byte weights as below, or
    // the exact comparison fails.
    engine::Color tint{c.tint[0] / 255.f, c.tint[1] / 255.f, c.tint[2] / 255.f, c.tint[3] / 255.f};
    uint32_t weights[4];
    for (int k = 0; k < 4; ++k)
      weights[k] = static_cast<uint32_t>(c.tint[k]) + (static_cast<uint32_t>(c.tint[k]) >> 7);
    // A box holds two corners, the second one exclusive. Clip, source area and target box are all
    // the same here, so nothing is scaled or cut.
    SurfaceBlitter::Box all{0, 0, c.width, 1};
    SurfaceBlitter::Blit(target, all, source, all, all, tint, false, false);
    for (int i = 0; i < c.width; ++i) {
      // A tint without alpha must leave the target alone. The formula agrees: with a = 0 it gives
      // d * 256 >> 8 = d.
      uint32_t want = c.tint[3] == 0 ? before[i] : Expected(Pixels(source)[i], before[i], weights);
      EXPECT_EQ(Pixels(target)[i], want) << "pixel " << i;
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(target);
  }
}

// Nearest source pixel of a stretched picture, from its centre, as the renderer has always picked it.
int NearestByCentre(int along, int fromSize, int boxSize) {
  // Adding a half aims at the pixel's centre. From 3 to 1000 wide, column 332 gives 0.9975 and
  // picks 0, column 333 gives 1.0005 and picks 1. The minimum keeps a rounded-up result inside the
  // source.
  return std::min(fromSize - 1, static_cast<int>((along + 0.5f) * fromSize / boxSize));
}

// One stretch: source size, box size, clip and mirroring. clipX1 is the first column left out.
struct BlitScaleCase {
  int fromWidth, fromHeight, boxWidth, boxHeight;
  int clipX0, clipX1;  // the clip's columns inside the box
  bool flipX, flipY;
};

TEST(SurfaceBlitterTest, StretchedBlitPicksTheNearestSourcePixelWhenScaledFlippedOrClipped) {
  // Covers equal sizes, shrinking and enlarging, with flips and clips mixed in. The clip cuts
  // columns only; it spans the box's full height in each case.
  const BlitScaleCase cases[] = {
      {22, 22, 22, 22, 0, 22, true, false},   {100, 100, 22, 22, 0, 22, false, false},
      {7, 5, 50, 33, 0, 50, false, true},     {128, 64, 37, 91, 5, 30, true, true},
      {3, 3, 1000, 4, 333, 999, true, false}, {1000, 2, 9, 2, 2, 7, false, false},
      {64, 1, 63, 1, 0, 63, true, false},     {13, 17, 29, 41, 3, 26, false, true},
      {16, 9, 16, 9, 3, 11, true, true},      {40, 6, 40, 6, 0, 37, false, true}};
  for (const BlitScaleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fromWidth << "x" << c.fromHeight << " to "
                                      << c.boxWidth << "x" << c.boxHeight);
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormat(0, c.fromWidth, c.fromHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, c.boxWidth, c.boxHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(source && target);
    // Every source pixel solid and different, so the copy shows which one was picked.
    for (int y = 0; y < c.fromHeight; ++y)
      for (int x = 0; x < c.fromWidth; ++x)
        Pixels(source)[y * source->pitch / 4 + x] = 0xFF000000u | static_cast<uint32_t>(y * 4096 + x);
    // Read as a source value this would be row 291, column 1110, and no source here is that tall,
    // so a pixel left alone can't be mistaken for a copied one.
    const uint32_t untouched = 0xFF123456u;
    for (int i = 0; i < c.boxWidth * c.boxHeight; ++i) Pixels(target)[i] = untouched;

    SurfaceBlitter::Box box{0, 0, c.boxWidth, c.boxHeight};
    SurfaceBlitter::Box clip{c.clipX0, 0, c.clipX1, c.boxHeight};
    SurfaceBlitter::Blit(target, clip, source, {0, 0, c.fromWidth, c.fromHeight}, box,
                         engine::Color{1, 1, 1, 1}, c.flipX, c.flipY);
    for (int y = 0; y < c.boxHeight; ++y) {
      for (int x = 0; x < c.boxWidth; ++x) {
        uint32_t got = Pixels(target)[y * target->pitch / 4 + x];
        // Columns outside the clip must keep the fill value, including those next to its edges.
        if (x < c.clipX0 || x >= c.clipX1) {
          ASSERT_EQ(got, untouched) << "clipped pixel " << x << "," << y;
          continue;
        }
        // Mirroring is applied to the place in the whole box, not in the clip: in the 16 wide
        // case, column 3 reads source column 15 - 3 = 12.
        int sx = NearestByCentre(c.flipX ? c.boxWidth - 1 - x : x, c.fromWidth, c.boxWidth);
        int sy = NearestByCentre(c.flipY ? c.boxHeight - 1 - y : y, c.fromHeight, c.boxHeight);
        ASSERT_EQ(got, 0xFF000000u | static_cast<uint32_t>(sy * 4096 + sx)) << "pixel " << x << "," << y;
      }
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(target);
  }
}

}  // namespace
