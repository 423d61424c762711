#pragma once

#include <functional>

#include "engine/Component.h"

class ScreenBuilder;
namespace engine {
class Text;
}

// The stage display's left button: in stage mode it opens the stage select over the stage
// scene; during a boss fight it is the retreat button, which gives the fight up.
class UI_StageSelectButton : public engine::Component {
 public:
  static constexpr int kStageText = 9007;
  static constexpr int kRetreatText = 9015;
  static constexpr int kBlockedToast = 21;

  engine::Text* textLeftBtn = nullptr;
  // What a press does in boss mode; the stage field sets it.
  std::function<void()> onRetreat;

  void Build(ScreenBuilder& ui);
  void SetBoss(bool isBoss);
  bool isBoss() const { return isBoss_; }
  void OnClick();

 private:
  bool isBoss_ = false;
};
