#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

class ScreenBuilder;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The battery-saving sleep overlay: a dark screen with the stage being
// fought and the time asleep, woken by a touch anywhere.
class Popup_SleepMode : public engine::Component {
 public:
  engine::Text* textStage = nullptr;
  engine::Text* textTime = nullptr;
  engine::GameObject* goRewards = nullptr;
  engine::GameObject* wakeArea = nullptr;
  engine::RoutineHandle timeRoutine;

  void Build(ScreenBuilder& ui);
  void Show();
  // A touch: the manager closes the overlay and restarts its watch.
  void OnClickWake();
  // "1-3 Chapter name Subtitle" of the stage last played.
  static std::string StageText();

 private:
  engine::Routine IEElapsed();
};
