#pragma once

#include "engine/Vec2.h"
#include "engine/input/InputEvent.h"

namespace engine {

class GameObject;
class InputField;

// Routes the pointer and the keyboard to the UI, once per frame. Whoever
// feeds input calls Process before each Loop::Step: the program after
// pumping the display's events, tests after injecting theirs. Process starts
// the input frame (see Input) and then, in order of arrival:
// - each kind of event goes to the nearest object, from the topmost hit
//   object (see GraphicRaycaster) up the parent chain, with a handler for it;
// - a press goes to the nearest pointer-down handler; a press elsewhere than
//   on the focused input field ends its edit;
// - a release tells the pressed object, and is a click on the nearest click
//   handler when the release lands on that same handler and the pointer
//   never went further than the drag threshold from the press;
// - moving beyond the threshold starts a drag on the nearest drag handler;
//   when the press or the click belongs to another object, the press ends
//   there and no click follows (the button under a scroll view neither stays
//   pressed nor clicks);
// - keys and typed text go to the focused input field.
// Handlers run only on active and enabled components.
class EventSystem {
 public:
  static constexpr float kDefaultDragThreshold = 10;

  static void Process();
  // Routes one event now (Process does this for each of the frame's events).
  static void Dispatch(const InputEvent& event);

  // Pixels the pointer must move from the press before a drag starts.
  static float dragThreshold();
  static void SetDragThreshold(float pixels);

  // The owner of the topmost hit graphic under the pointer, or null.
  static GameObject* hovered();
  // Whether the pointer is over the object or something below it.
  static bool IsPointerOver(const GameObject& object);
  // The objects that hold the current press and drag, or null.
  static GameObject* pressed();
  static GameObject* dragged();

  // The input field that receives typing, or null. Setting another ends the
  // edit of the current one.
  static InputField* focused();
  static void SetFocus(InputField* field);

  // Forgets the pointer and the focus (at loop reset).
  static void Clear();

 private:
  static void PointerDown(Vec2 position);
  static void PointerMove(Vec2 position);
  static void PointerUp(Vec2 position);
};

}  // namespace engine
