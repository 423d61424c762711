/*
 * Runs an action on a press and then again from a routine for as long as the press lasts.
 * isPressed is the shared stop flag: a release, disabling or a refused try clears it, and the
 * routine checks it after each wait.
 */
#include "ui/HoldToRepeat.h"

#include <algorithm>

#include "app/SystemManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"

std::vector<float> HoldToRepeat::WaitTimes() {
  if (SystemManager::Exists()) {
    const auto& waits = SystemManager::Instance()->waitTimes;
    return std::vector<float>(waits.begin(), waits.end());
  }
  SystemManager defaults;
  return std::vector<float>(defaults.waitTimes.begin(), defaults.waitTimes.end());
}

// Clamps n at both ends: with three waits, n = 7 reads waits[2] and n = -1 reads waits[0].
float HoldToRepeat::WaitAfter(const std::vector<float>& waits, int n) {
  if (waits.empty()) return 0.1f;
  size_t index = static_cast<size_t>(std::max(n, 0));
  return waits[std::min(index, waits.size() - 1)];
}

void HoldToRepeat::OnPointerDown(engine::PointerEventData&) {
  // Ends an earlier routine first, so two never repeat side by side.
  StopHoldRoutine();
  tries_ = 0;
  isPressed = true;
  if (!Try()) return;
  holdRoutine = StartRoutine(IEPointerHold());
}

void HoldToRepeat::OnPointerUp(engine::PointerEventData&) {
  StopHoldRoutine();
}

void HoldToRepeat::StopHoldRoutine() {
  isPressed = false;
  StopRoutine(holdRoutine);
}

void HoldToRepeat::OnDisable() {
  StopHoldRoutine();
}

bool HoldToRepeat::StillHeld() const {
  if (!isPressed) return false;
  auto* button = gameObject()->GetComponent<engine::Selectable>();
  // Without a Selectable, isPressed alone decides.
  return !button || button->isPressed();
}

bool HoldToRepeat::Try() {
  ++tries_;
  bool go = onRepeat ? onRepeat() : false;
  if (!go) isPressed = false;
  return go;
}

engine::Routine HoldToRepeat::IEPointerHold() {
  std::vector<float> waits = WaitTimes();
  for (int n = 0;; ++n) {
    co_await engine::WaitForSeconds{WaitAfter(waits, n)};
    if (!StillHeld()) {
      isPressed = false;
      co_return;
    }
    if (!Try()) co_return;
  }
}
