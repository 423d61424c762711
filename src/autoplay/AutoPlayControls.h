#pragma once

#include <string>

namespace engine {
class GameObject;
}

// Finding the control a task presses by its object name anywhere below a
// screen's root, so a task does not depend on how deep the builder put it.
class AutoPlayControls {
 public:
  static engine::GameObject* Find(engine::GameObject* root, const std::string& name);
};
