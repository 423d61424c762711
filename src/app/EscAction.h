#pragma once

#include <functional>
#include <string>

// One entry of the back-key stack: the close operation of one screen. Two
// actions are the same when they name the same object and the same
// operation, so a screen can remove the action it pushed by making it again.
// An action on a scene object knows whether that object still exists, so a
// screen destroyed without closing (its scene unloaded) is never run.
struct EscAction {
  const void* target = nullptr;
  std::string method;
  std::function<void()> run;
  std::function<bool()> alive;  // empty: always

  bool IsAlive() const { return !alive || alive(); }

  bool SameAs(const EscAction& other) const {
    return target == other.target && method == other.method;
  }
};
