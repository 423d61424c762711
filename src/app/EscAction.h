#pragma once

#include <functional>
#include <string>

// One entry of the back-key stack: the close operation of one screen. Two
// actions are the same when they name the same object and the same
// operation, so a screen can remove the action it pushed by making it again.
struct EscAction {
  const void* target = nullptr;
  std::string method;
  std::function<void()> run;

  bool SameAs(const EscAction& other) const {
    return target == other.target && method == other.method;
  }
};
