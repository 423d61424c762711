#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"

class ScreenBuilder;
namespace engine {
class Image;
class Sprite;
}  // namespace engine

// The top bar's timed-buff indicator: the buff's picture under a gauge that
// fills as the buff runs out, closing itself when its end time has passed.
class UI_BuffBox : public engine::Component {
 public:
  engine::Image* imgIcon = nullptr;
  engine::Image* imgGauge = nullptr;
  engine::RoutineHandle timeRoutine;

  void Build(ScreenBuilder& ui);
  // endTime is game time (engine::Time::time()).
  void Show(std::shared_ptr<const engine::Sprite> spr, float endTime);
  void Close();
  float fillAmount() const;

 private:
  engine::Routine IETimer(float endTime);
};
