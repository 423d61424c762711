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

  // How long the display may stay lit without input before it dims: the
  // system's own setting, or never (the game runs unattended for long).
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;
  static int sleepTimeout();
  // Keeps the display awake (or lets it sleep again) through SDL's screen
  // saver switch when a video system is running.
  static void SetSleepTimeout(int timeout);
};

}  // namespace engine
