#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"

namespace engine {
class Selectable;
}

// Makes a button act on its press and then again while it is held: after the
// first of the system's hold waits, then after each next one, staying on the
// last. A release, the pointer leaving the button, the button switching off
// or the action refusing (returning false) stops it. Put it on the button's
// object instead of a click listener, so a tap acts exactly once.
class HoldToRepeat : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
 public:
  // One try; false is a refusal and ends the repeat.
  std::function<bool()> onRepeat;
  bool isPressed = false;

  // The waits between tries: the system manager's, or its defaults when
  // there is none.
  static std::vector<float> WaitTimes();
  // The wait after try number n (0 is the press).
  static float WaitAfter(const std::vector<float>& waits, int n);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void StopHoldRoutine();
  // Tries counted since the last press.
  int tries() const { return tries_; }

 protected:
  void OnDisable() override;

 private:
  engine::Routine IEPointerHold();
  bool StillHeld() const;
  bool Try();

  engine::RoutineHandle holdRoutine;
  int tries_ = 0;
};
