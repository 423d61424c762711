#pragma once

#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class Text;
}

// The boss warning banner of the stage display: a red band across the field with the warning,
// shown as a boss fight begins and hidden again after its time.
class UI_BossWarning : public engine::Component {
 public:
  engine::Text* textWarning = nullptr;

  void Build(ScreenBuilder& ui);
  // Shown from now until the given time of the battle's clock.
  void Show(float until);
  // Hides the banner once the battle's clock reaches its end.
  void Step(float now);
  bool isShown() const;

 private:
  float until_ = 0;
};
