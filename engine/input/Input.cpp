/*
 * Collects input as it arrives and releases it one frame at a time. SDL events and injected ones
 * end up in the same queue, so both take the same path from there. BeginFrame takes the queue,
 * updates what the query methods report and returns the events for routing. Until it runs, the
 * queries still describe the previous frame, so it belongs once at the start of each frame.
 */
#include "engine/input/Input.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/Loop.h"
#include "engine/Time.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// The first group of fields changes as events are fed in; the second, from keysDown on, changes
// only in BeginFrame and Clear.
struct State {
  std::vector<InputEvent> pending;
  bool pendingActivity = false;
  bool feedHeld = false;  // the pointer as the fed events leave it
  bool fingerActive = false;
  SDL_FingerID finger = 0;

  std::vector<KeyCode> keysDown;
  Vec2 pointer;
  bool held = false;
  float lastInput = 0;
};

State& S() {
  static State state = [] {
    Loop::AddResetHook([] { Input::Clear(); });
    return State{};
  }();
  return state;
}

void Queue(InputEvent event) {
  State& s = S();
  // Moves between two other events collapse: only where the pointer ends up
  // matters, and each move costs a hit test.
  if (event.type == InputEvent::Type::PointerMove && !s.pending.empty() &&
      s.pending.back().type == InputEvent::Type::PointerMove) {
    // Down, move, move, up becomes down, move, up. Moves on either side of a key or a press stay
    // apart, so order is kept.
    s.pending.back().position = event.position;
  } else {
    s.pending.push_back(std::move(event));
  }
}

void QueuePointer(InputEvent::Type type, Vec2 position) {
  State& s = S();
  if (type == InputEvent::Type::PointerDown) s.feedHeld = true;
  // A move with nothing held is mere hovering and does not count as activity. feedHeld is used
  // because held lags behind until the next BeginFrame.
  if (type != InputEvent::Type::PointerMove || s.feedHeld) s.pendingActivity = true;
  if (type == InputEvent::Type::PointerUp) s.feedHeld = false;
  InputEvent event;
  event.type = type;
  event.position = position;
  Queue(std::move(event));
}

Vec2 FingerToScreen(float x, float y) {
  // SDL gives touches as fractions from the top left, while y here grows upwards: on an 800 by 600
  // screen (0.25, 0.25) becomes (200, 450).
  return {x * Screen::width(), (1 - y) * Screen::height()};
}

void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
  State& s = S();
  // Further fingers count as activity even though they do not move the pointer.
  s.pendingActivity = true;
  Vec2 position = FingerToScreen(finger.x, finger.y);
  // Only the first finger down drives the pointer until it lifts.
  if (type == SDL_FINGERDOWN) {
    if (s.fingerActive) return;
    s.fingerActive = true;
    s.finger = finger.fingerId;
    QueuePointer(InputEvent::Type::PointerDown, position);
  } else if (s.fingerActive && finger.fingerId == s.finger) {
    if (type == SDL_FINGERMOTION) {
      QueuePointer(InputEvent::Type::PointerMove, position);
    } else {
      // Only a finger lift gets here. Another finger still down does not take over; the pointer
      // waits for a new touch.
      s.fingerActive = false;
      QueuePointer(InputEvent::Type::PointerUp, position);
    }
  }
}

}  // namespace

KeyCode Input::KeyFromSdl(int sdlKeycode) {
  // Letters map by offset, so KeyCode needs A to Z in unbroken order: SDLK_c becomes A + 2.
  if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKeycode - SDLK_a));
  switch (sdlKeycode) {
    case SDLK_ESCAPE:
    // The back button of Android devices acts as Escape.
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_LEFT:
      return KeyCode::Left;
    case SDLK_RIGHT:
      return KeyCode::Right;
    case SDLK_UP:
      return KeyCode::Up;
    case SDLK_DOWN:
      return KeyCode::Down;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    default:
      // Other rather than None, because InjectKey drops None and an unlisted key should still
      // count for anyKeyDown.
      return KeyCode::Other;
  }
}

void Input::HandleSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; SDL's mouse copies of them are skipped.
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      if (event.button.button != SDL_BUTTON_LEFT) {
        // Other buttons only mark activity and produce no event.
        S().pendingActivity = true;
        return;
      }
      QueuePointer(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown
                                                     : InputEvent::Type::PointerUp,
                   Display::WindowToScreen(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      QueuePointer(InputEvent::Type::PointerMove,
                   Display::WindowToScreen(event.motion.x, event.motion.y));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger, event.type);
      return;
    case SDL_KEYDOWN:
      InjectKey(KeyFromSdl(event.key.keysym.sym), event.key.repeat != 0);
      return;
    case SDL_TEXTINPUT:
      InjectText(event.text.text);
      return;
    case SDL_MOUSEWHEEL:
      S().pendingActivity = true;
      return;
    default:
      return;
  }
}

void Input::InjectPointerDown(float x, float y) {
  QueuePointer(InputEvent::Type::PointerDown, {x, y});
}

void Input::InjectPointerMove(float x, float y) {
  QueuePointer(InputEvent::Type::PointerMove, {x, y});
}

void Input::InjectPointerUp(float x, float y) {
  QueuePointer(InputEvent::Type::PointerUp, {x, y});
}

void Input::InjectKey(KeyCode key, bool repeat) {
  if (key == KeyCode::None) return;
  S().pendingActivity = true;
  InputEvent event;
  event.type = InputEvent::Type::Key;
  event.key = key;
  event.repeat = repeat;
  Queue(std::move(event));
}

void Input::InjectText(const std::string& text) {
  if (text.empty()) return;
  S().pendingActivity = true;
  InputEvent event;
  event.type = InputEvent::Type::Text;
  event.text = text;
  Queue(std::move(event));
}

bool Input::GetKeyDown(KeyCode key) {
  // Holds the keys that went down this frame, so a key kept down is not found in later frames.
  const std::vector<KeyCode>& keys = S().keysDown;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool Input::anyKeyDown() {
  return !S().keysDown.empty();
}

Vec2 Input::pointerPosition() {
  return S().pointer;
}

bool Input::pointerHeld() {
  return S().held;
}

float Input::lastInputTime() {
  return S().lastInput;
}

std::vector<InputEvent> Input::BeginFrame() {
  State& s = S();
  std::vector<InputEvent> events;
  // The swap leaves an empty queue behind, so events added while these are handled belong to the
  // next frame.
  events.swap(s.pending);
  s.keysDown.clear();
  for (const InputEvent& event : events) {
    switch (event.type) {
      case InputEvent::Type::PointerDown:
        // A press and release within one frame leave held false, so pointerHeld never shows that
        // tap; the returned events still do.
        s.held = true;
        s.pointer = event.position;
        break;
      case InputEvent::Type::PointerMove:
        s.pointer = event.position;
        break;
      case InputEvent::Type::PointerUp:
        s.held = false;
        s.pointer = event.position;
        break;
      case InputEvent::Type::Key:
        // Repeats stay in the returned events, where a text field can use them, but are no new key
        // press.
        if (!event.repeat) s.keysDown.push_back(event.key);
        break;
      case InputEvent::Type::Text:
        break;
    }
  }
  // Activity is stamped with the frame's time, not the moment of arrival.
  if (s.pendingActivity) s.lastInput = Time::unscaledTime();
  s.pendingActivity = false;
  return events;
}

void Input::Clear() {
  State& s = S();
  // Waiting events and the tracked finger go too, so a finger still down is ignored until it
  // touches again.
  s = State{};
}

}  // namespace engine
