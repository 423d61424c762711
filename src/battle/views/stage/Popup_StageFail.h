#pragma once

#include "frame/ModalScreen.h"

class ScreenBuilder;
namespace engine {
class Text;
}

// The dialog of a lost stage: the seconds until the stage starts again, set once a second from
// the battle's count-down, which also hides it; the dialog keeps no clock of its own.
class Popup_StageFail : public ModalScreen {
 public:
  static constexpr int kTitleText = 9006;
  static constexpr int kCountDownText = 9002;

  engine::Text* text = nullptr;

  void Build(ScreenBuilder& ui);
  void SetSecond(int second);
  // Shown over the battle with the seconds left; the back key does not close it.
  void Show(int second);
  void Hide();
};
