#pragma once

#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class Transform;
}

// The tutorial arrow of the navigation frame: a gold arrow whose tip stands on
// the object's position and which bounces above it on the unscaled clock, so
// it still moves while the game is paused. The quest manager shows, hides and
// places the object; this only draws it.
class UI_TutorialArrow : public engine::Component {
 public:
  static constexpr float kBounceHeight = 14;
  static constexpr float kBounceSpeed = 5;

  engine::Transform* rtBody = nullptr;

  void Build(ScreenBuilder& ui);

 protected:
  void Update() override;
};
