#pragma once

#include "engine/Color.h"

struct SDL_Surface;

namespace engine {

// Draws straight into a 32-bit ARGB surface: the offscreen renderer's common
// work (flat rectangles, and pictures and text runs that are not rotated),
// which SDL's own software renderer does several times slower. Sources are
// 32-bit ARGB with straight alpha; the target is taken to be opaque.
class SurfaceBlitter {
 public:
  // A pixel rectangle from (x0, y0) to (x1, y1), ends excluded.
  struct Box {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    Box Intersect(const Box& other) const;
  };

  static void Fill(SDL_Surface* target, const Box& clip, const Box& box, Color color);
  // Copies source's region onto the target box (scaled by nearest pixel when
  // the sizes differ), tinted by the colour and blended by alpha.
  static void Blit(SDL_Surface* target, const Box& clip, SDL_Surface* source, const Box& region,
                   const Box& box, Color tint, bool flipX, bool flipY);
};

}  // namespace engine
