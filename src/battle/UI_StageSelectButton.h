#pragma once

#include "engine/Component.h"

class ScreenBuilder;

// The stage display's stage button: opens the stage select over the stage scene.
class UI_StageSelectButton : public engine::Component {
 public:
  static constexpr int kText = 117061;

  void Build(ScreenBuilder& ui);
  void OnClick();
};
