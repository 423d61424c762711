#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/EscAction.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "player/IPopupGate.h"

class IEscapeScreens;
class IStageBattleGate;

// Owns the device back key. Every popup, dialog and overlay pushes its own
// close action when it opens and removes it when it closes; the back key
// runs the top action, so it always closes the topmost screen, and with
// nothing stacked in the stage scene it asks whether to quit. It also answers
// whether a menu may open a screen now (canOpenPopup) and carries the switch
// with which battles and the gacha block the back key and the menus.
class InputManager : public engine::Component, public IPopupGate {
 public:
  static constexpr const char* kStageScene = "Stage_v1";

  // The running instance; null when there is none.
  static InputManager* Instance() { return instance_; }

  // True: the back key does nothing and no popup may open. Cleared by the
  // stage battle (or the raid) once its scene is set up.
  bool isStopEscape = true;

  // An action for a screen's own close operation, to push and to remove.
  template <class T>
  static EscAction Action(T* target, const std::string& method, std::function<void()> run) {
    EscAction action{static_cast<const void*>(target), method, std::move(run), nullptr};
    if constexpr (std::is_base_of_v<engine::Object, T>)
      action.alive = [handle = engine::Handle<T>(target)] { return static_cast<bool>(handle); };
    return action;
  }

  void AddStackEsc(EscAction action);
  // Removes the oldest entry that is the same action; nothing when none is.
  void RemoveStackEsc(const EscAction& action);
  // One press of the back key.
  void UpdateEscapeKey(bool isForce);
  // Presses the back key once for every entry stacked at the start.
  void CloseAll(bool isForce);
  void ClearStack() { stackEscAction.clear(); }
  bool HasStack() const { return !stackEscAction.empty(); }
  int StackCount() const { return static_cast<int>(stackEscAction.size()); }
  const std::vector<EscAction>& stack() const { return stackEscAction; }

  bool canOpenPopup() const override;

  // The same on the running instance; nothing (and false) without one.
  static void Push(EscAction action);
  static void Remove(const EscAction& action);
  static bool CanOpenPopup();

  // Neighbours above: not owned; null puts the default back (no quit
  // question, no stage battle).
  static void SetEscapeScreens(IEscapeScreens* screens);
  static void SetStageBattleGate(IStageBattleGate* gate);
  // The installed stage battle, or null.
  static IStageBattleGate* StageBattleGate();
  // Told after every change of the stack, at once and once more on the next
  // frame (the tutorial arrow points into the top screen).
  static void SetStackListener(std::function<void()> listener);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StackChanged();
  // Drops the actions of screens that were destroyed without closing.
  void DropDeadActions();

  std::vector<EscAction> stackEscAction;
  bool notifyNextFrame_ = false;
  static inline InputManager* instance_ = nullptr;
};
