#pragma once

#include "ui/FigureLook.h"
#include "ui/PixelCanvas.h"

// The one painter of people: a bust of a figure by its look, inside a box of
// a canvas, for card portraits, battle units, profile pictures, the prologue
// and the comic pages alike. Shapes are few and bold so the figure still
// reads at the small card's size; outside the box nothing is painted, and
// the figure keeps clear of the box's top and sides.
class FigurePainter {
 public:
  static void Paint(const FigureLook& look, PixelCanvas& canvas, const PixelCanvas::Box& box);
  // The whole canvas.
  static void Paint(const FigureLook& look, PixelCanvas& canvas);
};
