/*
 * Opens a Display on SDL's dummy driver and follows one size change from the window through Screen
 * to a stretched image. The environment and the driver hint have to be in place before Open, so
 * SetUp prepares them. TearDown restores them together with the Screen size, because all three are
 * shared with the other tests in the process.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;

// The window path of the display, run through SDL's dummy video driver so it
// needs no display server: a window opens, draws, is resized and keeps its
// canvas framed over the whole new size.
class DisplayWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    // The text is copied because the setenv call below may invalidate the pointer from getenv.
    savedDisplay_ = display ? display : "";
    // Tells an unset variable from an empty one, which the saved text alone cannot do.
    hadDisplay_ = display != nullptr;
    setenv("DISPLAY", ":kingdoms-test", 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  }
  void TearDown() override {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (hadDisplay_)
      setenv("DISPLAY", savedDisplay_.c_str(), 1);
    else
      unsetenv("DISPLAY");
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  test::Harness harness;
  std::string savedDisplay_;
  bool hadDisplay_ = false;
};

TEST_F(DisplayWindowTest, WindowDrawsResizesAndKeepsCanvasFramed) {
  engine::Display display;
  engine::Display::Settings settings;
  settings.maxFramesPerSecond = 0;
  std::string error;
  ASSERT_TRUE(display.Open(settings, error)) << error;
  // A machine where no window can be made skips the test instead of failing it, as the rest needs
  // a real window.
  if (display.offscreen()) GTEST_SKIP() << "SDL's dummy video driver made no window here";

  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  GameObject* full = GameObject::Create("Full", root);
  full->transform().SetStretch();
  full->AddComponent<engine::Image>();
  display.DrawFrame();
  EXPECT_EQ(engine::Screen::width(), 1280);

  display.Resize(1600, 900);
  // Events are handled before the next frame, so the sizes checked below are those after the
  // resize has gone through.
  display.PumpEvents();
  display.DrawFrame();
  EXPECT_EQ(engine::Screen::width(), 1600);
  EXPECT_EQ(engine::Screen::height(), 900);
  // The image is stretched over its canvas, so its rectangle shows whether the canvas itself grew
  // to 1600 by 900.
  engine::Rect world = full->transform().worldRect();
  EXPECT_NEAR(world.width, 1600, 0.5f);
  EXPECT_NEAR(world.height, 900, 0.5f);

  std::string png = (harness.dataDir() / "window.png").string();
  EXPECT_TRUE(display.SaveScreenshot(png, error)) << error;
  display.Close();
}

}  // namespace
