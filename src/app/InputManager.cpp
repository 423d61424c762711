/*
 * Keeps a stack of close actions and runs the top one when Escape goes down. Opening a screen
 * pushes an action and closing it removes the equal one; both paths end in StackChanged, which
 * tells the listener. The screens and listener pointers sit in a file-level state shared by all
 * instances, while the stage battle and popup gates are held by NeighbourServices.
 */
#include "app/InputManager.h"

#include "app/IEscapeScreens.h"
#include "player/IStageBattleGate.h"
#include "app/SceneLoader.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "player/NeighbourServices.h"

namespace {

struct Neighbours {
  IEscapeScreens* screens = nullptr;
  std::function<void()> listener;
};

Neighbours& InputState() {
  static Neighbours state;
  // The static initialiser registers the reset hook once, on first use; the hook then clears both
  // neighbours at every loop reset.
  static const bool hooked = (engine::Loop::AddResetHook([] { state = Neighbours(); }), true);
  (void)hooked;
  return state;
}

}  // namespace

void InputManager::SetEscapeScreens(IEscapeScreens* screens) {
  InputState().screens = screens;
}

void InputManager::SetStageBattleGate(IStageBattleGate* gate) {
  NeighbourServices::SetStageBattleGate(gate);
}

IStageBattleGate* InputManager::StageBattleGate() {
  return NeighbourServices::stageBattleGate();
}

void InputManager::SetStackListener(std::function<void()> listener) {
  InputState().listener = std::move(listener);
}

void InputManager::Awake() {
  // The first instance wins; a second one neither replaces it nor takes over the popup gate.
  if (!instance_) {
    instance_ = this;
    NeighbourServices::SetPopupGate(this);
  }
}

void InputManager::OnDestroy() {
  if (instance_ == this) {
    instance_ = nullptr;
    NeighbourServices::SetPopupGate(nullptr);
  }
}

void InputManager::Update() {
  if (notifyNextFrame_) {
    // Cleared before the call, so a stack change made inside the listener arms another notice for
    // the next frame.
    notifyNextFrame_ = false;
    if (InputState().listener) InputState().listener();
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) UpdateEscapeKey(false);
}

void InputManager::AddStackEsc(EscAction action) {
  stackEscAction.push_back(std::move(action));
  StackChanged();
}

void InputManager::RemoveStackEsc(const EscAction& action) {
  for (auto it = stackEscAction.begin(); it != stackEscAction.end(); ++it) {
    if (it->SameAs(action)) {
      stackEscAction.erase(it);
      break;
    }
  }
  // Runs even when no entry matched.
  StackChanged();
}

void InputManager::StackChanged() {
  if (InputState().listener) InputState().listener();
  notifyNextFrame_ = true;
}

void InputManager::DropDeadActions() {
  for (auto it = stackEscAction.begin(); it != stackEscAction.end();) {
    if (it->IsAlive()) {
      ++it;
      continue;
    }
    engine::Log::Warning("back key: the screen of " + it->method + " is gone; its entry dropped");
    it = stackEscAction.erase(it);
  }
}

void InputManager::UpdateEscapeKey(bool isForce) {
  if (isStopEscape && !isForce) return;
  // Done before looking at the top, so a press is not spent on a screen that no longer exists.
  DropDeadActions();
  if (!stackEscAction.empty()) {
    // A copy: the action removes itself from the stack while it runs.
    EscAction top = stackEscAction.back();
    if (top.run) top.run();
    return;
  }
  if (!SceneLoader::InStageScene()) return;
  if (InputState().screens)
    InputState().screens->ShowExitQuestion();
  else
    engine::Log::Error("InputManager: no popup manager for the quit question");
}

void InputManager::CloseAll(bool isForce) {
  // The count is taken once, so the loop ends even if an action leaves its entry on the stack.
  int count = StackCount();
  for (int i = 0; i < count; ++i) UpdateEscapeKey(isForce);
}

bool InputManager::canOpenPopup() const {
  if (isStopEscape) return false;
  if (!SceneLoader::InStageScene()) return false;
  const IStageBattleGate* gate = NeighbourServices::stageBattleGate();
  if (!gate) return true;
  if (gate->IsBoss()) return false;
  // The ban is a point on the engine clock; popups stay blocked until the time has passed it.
  return gate->BossBannedTime() < engine::Time::time();
}

void InputManager::Push(EscAction action) {
  if (instance_) instance_->AddStackEsc(std::move(action));
}

void InputManager::Remove(const EscAction& action) {
  if (instance_) instance_->RemoveStackEsc(action);
}

bool InputManager::CanOpenPopup() {
  return instance_ && instance_->canOpenPopup();
}
