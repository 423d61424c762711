#pragma once

// What the back-key stack needs of the screens above it: the quit question
// that the back key opens on the bare stage scene. The popup manager
// installs it on the InputManager.
class IEscapeScreens {
 public:
  virtual ~IEscapeScreens() = default;
  virtual void ShowExitQuestion() = 0;
};
