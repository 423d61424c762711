#pragma once

namespace engine {

// The size of the drawing surface in pixels: the inside of the window, or the
// offscreen surface when headless. Screen points have their origin at the
// lower-left corner with y up; the display keeps the size current when the
// window is resized. 1280 x 720 until a display says otherwise.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int width();
  static int height();
  static void SetSize(int width, int height);
};

}  // namespace engine
