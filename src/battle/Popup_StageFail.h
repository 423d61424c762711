#pragma once

#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class Text;
}

// The dialog of a lost stage: the seconds until the stage starts again, set once a second by
// the stage field's count-down, which also hides it.
class Popup_StageFail : public engine::Component {
 public:
  static constexpr int kTitleText = 9006;
  static constexpr int kCountDownText = 9002;

  engine::Text* text = nullptr;

  void Build(ScreenBuilder& ui);
  void SetSecond(int second);
};
