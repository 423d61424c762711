/*
 * Feeds the input layer with injected input and hand-made SDL events and checks the state it
 * reports. Input is collected first and takes effect when the next frame starts; key presses then
 * last for that frame, while a held pointer stays held until its release. The tests cover key
 * mapping, the time of the last input, and the conversion of mouse and touch positions to screen
 * pixels. A harness is created first in these tests, and a new one starts without leftover input.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "UiTestKit.h"
#include "engine/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using engine::Input;
using engine::KeyCode;
using uikit::Frame;

// Zero-initialised, so the fields a test does not set hold no garbage. The builders below do the
// same.
SDL_Event KeyEvent(SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// x and y are window points with y pointing down, as SDL reports them. The default values describe
// the left button of an ordinary mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives touch positions as fractions of the window, from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(InputTest, KeyDownLastsOneFrameAndRepeatsDoNotCount) {
  test::Harness harness;
  Input::InjectKey(KeyCode::Escape);
  // The second argument marks the key as an automatic repeat, which must not count as a new press.
  Input::InjectKey(KeyCode::Return, true);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "not before the frame starts";
  Frame(harness);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::anyKeyDown());
  Frame(harness);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(Input::anyKeyDown());
}

TEST(InputTest, SdlKeysMapToTheGameKeys) {
  test::Harness harness;
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  const Case cases[] = {
      {SDLK_ESCAPE, KeyCode::Escape},       {SDLK_AC_BACK, KeyCode::Escape},
      {SDLK_RETURN, KeyCode::Return},       {SDLK_KP_ENTER, KeyCode::Return},
      {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_a, KeyCode::A},
      {SDLK_d, KeyCode::D},                 {SDLK_z, KeyCode::Z},
      {SDLK_F1, KeyCode::Other},
  };
  for (const Case& c : cases) {
    Input::HandleSdlEvent(KeyEvent(c.sdl));
    // One frame per key: the previous press has to expire, or a second SDL key that maps to the
    // same game key would pass without being handled.
    Frame(harness);
    EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GetKeyName(c.sdl);
  }
}

TEST(InputTest, LastInputTimeFollowsKeysAndTouchesButNotHovering) {
  test::Harness harness;
  // Lets the clock run on, so that a wrongly stamped time would differ from 0.
  Frame(harness, 60);
  EXPECT_EQ(Input::lastInputTime(), 0);
  Input::InjectPointerMove(10, 10);  // a mouse passing over, nothing held
  Frame(harness, 60);
  EXPECT_EQ(Input::lastInputTime(), 0);

  Input::InjectKey(KeyCode::Other);
  // Taken before the frames run. The 60 frames that follow must not move the recorded time.
  float atKey = engine::Time::unscaledTime();
  Frame(harness, 60);
  EXPECT_FLOAT_EQ(Input::lastInputTime(), atKey);

  Input::InjectPointerDown(10, 10);
  Frame(harness, 30);
  Input::InjectPointerMove(40, 10);  // a drag counts
  // Later than the press by 30 frames, so the check fails if only the press is recorded.
  float atDrag = engine::Time::unscaledTime();
  Frame(harness);
  EXPECT_FLOAT_EQ(Input::lastInputTime(), atDrag);
  EXPECT_TRUE(Input::pointerHeld());
  EXPECT_EQ(Input::pointerPosition(), engine::Vec2(40, 10));
  Input::InjectPointerUp(40, 10);
  Frame(harness);
  EXPECT_FALSE(Input::pointerHeld());
}

TEST(InputTest, MouseWindowPointsBecomeScreenPointsWithYUp) {
  test::Harness harness;
  engine::Screen::SetSize(1280, 720);
  Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20));
  Frame(harness);
  EXPECT_TRUE(Input::pointerHeld());
  // The y axis is flipped: 720 - 20 = 700.
  EXPECT_EQ(Input::pointerPosition(), engine::Vec2(100, 700));
  Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, 100, 20));
  Frame(harness);
  EXPECT_FALSE(Input::pointerHeld());

  // The right button and SDL's mouse copies of touches do not press.
  Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT));
  Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
  Frame(harness);
  // Touches already arrive as finger events. Taking SDL's mouse copies too would press twice for
  // one touch.
  EXPECT_FALSE(Input::pointerHeld());
}

TEST(InputTest, OnlyTheFirstFingerDrivesThePointer) {
  test::Harness harness;
  engine::Screen::SetSize(1280, 720);
  Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f));
  Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 2, 0.75f, 0.5f));
  Input::HandleSdlEvent(Finger(SDL_FINGERMOTION, 2, 0.9f, 0.5f));
  Frame(harness);
  EXPECT_TRUE(Input::pointerHeld());
  // Still the first finger: 0.25 * 1280 = 320 and 0.5 * 720 = 360. The second finger's move to 0.9
  // has no effect.
  EXPECT_EQ(Input::pointerPosition(), engine::Vec2(320, 360));
  Input::HandleSdlEvent(Finger(SDL_FINGERUP, 2, 0.9f, 0.5f));
  Frame(harness);
  // Lifting the second finger must not release a pointer that the first one still holds.
  EXPECT_TRUE(Input::pointerHeld());
  Input::HandleSdlEvent(Finger(SDL_FINGERUP, 1, 0.25f, 0.5f));
  Frame(harness);
  EXPECT_FALSE(Input::pointerHeld());
}

// Text, Backspace and text again arrive within one frame, and their order decides the result: "가나"
// loses "나" and then gains "다". If all the text came before the keys, "가나" would be left.
TEST(InputTest, SdlTextAndKeysReachTheFocusedFieldInOrder) {
  test::Harness harness;
  engine::InputField* field = nullptr;
  harness.BuildScene("Field", [&](engine::Scene&) {
    engine::GameObject* root = uikit::MakeCanvas("Canvas", 0)->gameObject();
    engine::Image* box = uikit::MakeImage("Field", root, {0, 0, 300, 50});
    field = box->gameObject()->AddComponent<engine::InputField>();
  });
  field->ActivateInputField();
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "가나");
  Input::HandleSdlEvent(text);
  Input::HandleSdlEvent(KeyEvent(SDLK_BACKSPACE));
  // The same event struct is filled again before any frame has run, so the first text must already
  // have been copied out of it.
  std::strcpy(text.text.text, "다");
  Input::HandleSdlEvent(text);
  Frame(harness);
  EXPECT_EQ(field->text(), "가다");
}

TEST(InputTest, ResetForgetsPendingInput) {
  {
    // This harness goes away with the key still waiting, as no frame ran to deliver it. The next
    // harness must not receive it.
    test::Harness harness;
    Input::InjectKey(KeyCode::Escape);
  }
  test::Harness harness;
  Frame(harness);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

}  // namespace
