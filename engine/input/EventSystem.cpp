/*
 * Turns the frame's queued input into handler calls on UI objects. Process takes the events from
 * Input and passes each to Dispatch, which sends pointer events to the three pointer methods and
 * keys or text to the focused field. A press picks its press, click and drag targets once and
 * stores them in the shared state; later moves and the release act on those targets and not on
 * whatever lies under the pointer by then. The release then resets the pointer for the next press.
 */
#include "engine/input/EventSystem.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IInitializePotentialDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"

namespace engine {
namespace {

// One press from start to end. The three targets are separate because a press, a click and a drag
// may each belong to a different ancestor of the hit object. They are handles, looked up again
// before use, since a handler may destroy any of them.
struct Pointer {
  bool down = false;
  Vec2 position;
  Vec2 pressPosition;
  Handle<GameObject> hovered;
  Handle<GameObject> press;
  Handle<GameObject> click;
  Handle<GameObject> drag;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
};

struct State {
  Pointer pointer;
  Handle<InputField> focused;
  float dragThreshold = EventSystem::kDefaultDragThreshold;
};

State& S() {
  static State state = [] {
    Loop::AddResetHook([] { EventSystem::Clear(); });
    return State{};
  }();
  return state;
}

// The active, enabled components of the object that implement H.
template <class H>
std::vector<std::pair<Handle<Component>, H*>> HandlersOn(const GameObject& object) {
  // The component's handle travels with the handler pointer, which alone could not tell whether
  // its object still exists.
  std::vector<std::pair<Handle<Component>, H*>> found;
  for (const auto& component : object.components())
    if (auto* handler = ComponentCast<H>(component.get()))
      if (component->isActiveAndEnabled()) found.push_back({component.get(), handler});
  return found;
}

// Calls every handler H on the object; false when it has none.
template <class H, class F>
bool Execute(GameObject* object, F&& call) {
  if (!object) return false;
  // The list is complete before the first call, so a handler that adds or removes components does
  // not disturb the loop.
  auto handlers = HandlersOn<H>(*object);
  for (auto& [alive, handler] : handlers)
    if (alive) call(*handler);  // an earlier handler may have destroyed it
  return !handlers.empty();
}

// The nearest object from start upwards with a handler H.
template <class H>
GameObject* FindHandler(GameObject* start) {
  for (GameObject* o = start; o; o = o->parent())
    if (!HandlersOn<H>(*o).empty()) return o;
  return nullptr;
}

// An object counts as within itself; a null object is within nothing.
bool IsWithin(const GameObject* object, const GameObject& ancestor) {
  for (const GameObject* o = object; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

GameObject* HitAt(Vec2 position) {
  Graphic* hit = GraphicRaycaster::Raycast(position);
  return hit ? hit->gameObject() : nullptr;
}

// Handlers get a copy of the pointer state. Of what they change in it, only useDragThreshold is
// read back, in PointerDown.
PointerEventData DataFor(const Pointer& p, Vec2 delta) {
  PointerEventData data;
  data.position = p.position;
  data.delta = delta;
  data.pressPosition = p.pressPosition;
  data.pointerCurrentRaycast = p.hovered.get();
  data.pointerPress = p.press.get();
  data.pointerDrag = p.drag.get();
  data.dragging = p.dragging;
  data.eligibleForClick = p.eligibleForClick;
  data.useDragThreshold = p.useDragThreshold;
  return data;
}

}  // namespace

void EventSystem::Process() {
  // This empties the queue, so input injected by a handler waits for the next Process.
  std::vector<InputEvent> events = Input::BeginFrame();
  bool framed = false;
  for (const InputEvent& event : events) {
    // Canvases follow the screen before the first hit test of the frame.
    if (!framed && event.type != InputEvent::Type::Key && event.type != InputEvent::Type::Text) {
      Canvas::ForceUpdateCanvases();
      framed = true;
    }
    Dispatch(event);
  }
}

void EventSystem::Dispatch(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::PointerDown:
      PointerDown(event.position);
      break;
    case InputEvent::Type::PointerMove:
      PointerMove(event.position);
      break;
    case InputEvent::Type::PointerUp:
      PointerUp(event.position);
      break;
    case InputEvent::Type::Key:
      // The focus is looked up for each event, so a key that moves it redirects the rest of the
      // frame's typing.
      if (InputField* field = focused()) field->ProcessKey(event.key);
      break;
    case InputEvent::Type::Text:
      if (InputField* field = focused()) field->ProcessText(event.text);
      break;
  }
}

void EventSystem::PointerDown(Vec2 position) {
  // A press whose release never came ends before the next one starts.
  if (S().pointer.down) PointerUp(S().pointer.position);
  Pointer& p = S().pointer;
  p = Pointer{};
  p.down = true;
  p.position = p.pressPosition = position;
  GameObject* target = HitAt(position);
  p.hovered = target;

  // The old edit ends before the press handlers run, so a field that takes the focus in its
  // handler keeps it. A press on empty space has a null target and ends the edit too.
  if (InputField* field = focused())
    if (!IsWithin(target, *field->gameObject())) field->DeactivateInputField();

  p.press = FindHandler<IPointerDownHandler>(target);
  p.click = FindHandler<IPointerClickHandler>(target);
  p.eligibleForClick = p.click.get() != nullptr;
  PointerEventData data = DataFor(p, {});
  Execute<IPointerDownHandler>(p.press.get(),
                               [&](IPointerDownHandler& h) { h.OnPointerDown(data); });

  p.drag = FindHandler<IDragHandler>(target);
  if (p.drag) {
    data = DataFor(p, {});
    Execute<IInitializePotentialDragHandler>(p.drag.get(), [&](IInitializePotentialDragHandler& h) {
      h.OnInitializePotentialDrag(data);
    });
    // A handler that clears the flag gets its drag from the first movement, however small.
    p.useDragThreshold = data.useDragThreshold;
  }
}

void EventSystem::PointerMove(Vec2 position) {
  Pointer& p = S().pointer;
  Vec2 delta = position - p.position;
  p.position = position;
  p.hovered = HitAt(position);
  // Hover is already updated here, so it follows the pointer even with nothing pressed.
  if (!p.down || (delta.x == 0 && delta.y == 0)) return;

  // Measured from the press, not from the last move: pressed at (100, 100), a move to (106, 108)
  // is 10 away and meets the default threshold. Coming back afterwards does not restore the click.
  bool beyondThreshold = (position - p.pressPosition).Length() >= dragThreshold();
  if (beyondThreshold) p.eligibleForClick = false;
  GameObject* drag = p.drag.get();
  if (drag && !p.dragging && (beyondThreshold || !p.useDragThreshold)) {
    p.dragging = true;
    PointerEventData data = DataFor(p, delta);
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // The drag takes the pointer over from a press or a click held elsewhere.
    if (GameObject* press = p.press.get(); press && press != drag) {
      // Cleared before the call, so the handler sees no pressed object and the later release does
      // not report the same press again.
      p.press.reset();
      data = DataFor(p, delta);
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    }
    // Needed for drags that begin below the threshold, where the distance test has not cancelled
    // the click.
    if (p.click.get() != drag) p.eligibleForClick = false;
  }
  // The move that starts a drag also delivers its first OnDrag. The handle is tested again because
  // OnBeginDrag may have destroyed the target.
  if (p.dragging && p.drag) {
    PointerEventData data = DataFor(p, delta);
    Execute<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

void EventSystem::PointerUp(Vec2 position) {
  if (!S().pointer.down) return;
  // A release elsewhere counts as a move first. Pressed at x = 0 and released at x = 50 with no
  // move between, it starts a drag and is no click.
  if (position.x != S().pointer.position.x || position.y != S().pointer.position.y)
    PointerMove(position);
  Pointer& p = S().pointer;
  p.hovered = HitAt(position);
  PointerEventData data = DataFor(p, {});
  Execute<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* click = p.click.get();
  // The click handler is searched again from the object now under the pointer, so releasing on
  // another child of the same button still clicks.
  if (click && p.eligibleForClick && click == FindHandler<IPointerClickHandler>(p.hovered.get())) {
    data = DataFor(p, {});
    Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (p.dragging && p.drag) {
    data = DataFor(p, {});
    Execute<IEndDragHandler>(p.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  // Position and hover outlive the press: the next move needs the position for its delta, and
  // hovered() stays correct.
  Handle<GameObject> hovered = p.hovered;
  p = Pointer{};
  p.position = position;
  p.hovered = hovered;
}

float EventSystem::dragThreshold() {
  return S().dragThreshold;
}

void EventSystem::SetDragThreshold(float pixels) {
  // At 0 any real movement starts a drag and cancels the click.
  S().dragThreshold = pixels < 0 ? 0 : pixels;
}

GameObject* EventSystem::hovered() {
  // As of the last pointer event; UI that moves under a resting pointer does not change it.
  return S().pointer.hovered.get();
}

bool EventSystem::IsPointerOver(const GameObject& object) {
  return IsWithin(S().pointer.hovered.get(), object);
}

GameObject* EventSystem::pressed() {
  return S().pointer.press.get();
}

GameObject* EventSystem::dragged() {
  const Pointer& p = S().pointer;
  return p.dragging ? p.drag.get() : nullptr;
}

InputField* EventSystem::focused() {
  return S().focused.get();
}

void EventSystem::SetFocus(InputField* field) {
  InputField* current = focused();
  if (current == field) return;
  // The new field is stored first, so focused() already returns it while the old one ends its
  // edit.
  S().focused = field;
  if (current) current->DeactivateInputField();
}

void EventSystem::Clear() {
  // This also puts the drag threshold back to its default.
  S() = State{};
}

}  // namespace engine
