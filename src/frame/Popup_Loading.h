#pragma once

#include <functional>

#include "frame/ModalScreen.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
class ScreenBuilder;

// A short timed cover of the stage scene: it shows for a given time (at
// least 0.2 s), then runs its close action and hides.
class Popup_Loading : public ModalScreen {
 public:
  static constexpr float minimumWaitTime = 0.2f;

  std::function<void()> onClose;
  engine::GameObject* goLoading = nullptr;

  void Build(ScreenBuilder& ui);
  void Show(float time);
  void Show(std::function<void()> onClose, float time);

 private:
  engine::Routine IEClose(float time);
  engine::RoutineHandle nowRoutine;
};
