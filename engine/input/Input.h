#pragma once

#include <string>
#include <vector>

#include "engine/Vec2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

union SDL_Event;

namespace engine {

// The input of the current frame. Events arrive from SDL through
// HandleSdlEvent (hand it to the display's event callback) or from tests
// through the Inject functions, in screen pixels with y up; they wait until
// EventSystem::Process starts the next input frame. The queries below then
// answer for that frame. The mouse and the first finger on a touch screen
// are one pointer.
class Input {
 public:
  static void HandleSdlEvent(const SDL_Event& event);
  static void InjectPointerDown(float x, float y);
  static void InjectPointerMove(float x, float y);
  static void InjectPointerUp(float x, float y);
  static void InjectKey(KeyCode key, bool repeat = false);
  static void InjectText(const std::string& text);

  // The key went down in this frame (repeats of a held key do not count).
  static bool GetKeyDown(KeyCode key);
  static bool anyKeyDown();
  static Vec2 pointerPosition();
  static bool pointerHeld();
  // Unscaled time of the last frame that had a key, text, a press, a
  // release or a drag; 0 before any.
  static float lastInputTime();

  // Starts a new input frame and hands over its events, oldest first.
  static std::vector<InputEvent> BeginFrame();
  // Forgets all state and pending events.
  static void Clear();

  static KeyCode KeyFromSdl(int sdlKeycode);
};

}  // namespace engine
