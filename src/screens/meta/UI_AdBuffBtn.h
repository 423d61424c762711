#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "player/E_Ad.h"

class ScreenBuilder;
namespace engine {
class Image;
}

// One ad-buff icon of the top bar: its gauge fills as the hour of the buff
// runs (empty at the grant, full at the end and while it is off), is empty
// for good once the store buff of the same index is bought, and a tap opens
// the ad-buff popup.
class UI_AdBuffBtn : public engine::Component {
 public:
  static constexpr float kStepSeconds = 30;

  E_Ad type = E_Ad::buff1;
  engine::Image* imgGauge = nullptr;
  engine::RoutineHandle timeRoutine;

  void Build(ScreenBuilder& ui);
  void Refresh();
  void OnClickBtn();
  // The gauge for the seconds the buff still runs.
  static float GaugeFill(double secondsLeft);

 private:
  engine::Routine IEGauge();
};
