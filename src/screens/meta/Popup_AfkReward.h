#pragma once

#include <array>

#include "frame/ModalScreen.h"

class ScreenBuilder;
class UI_RewardItem;
namespace engine {
class Text;
}

// The idle-reward popup: the time away (capped), the stage's gold and
// experience per minute, and the two stacks paid for it when it opened.
// Closing it leads into the attendance check.
class Popup_AfkReward : public ModalScreen {
 public:
  engine::Text* textTime = nullptr;
  engine::Text* textGoldPerMin = nullptr;
  engine::Text* textExpPerMin = nullptr;
  std::array<UI_RewardItem*, 2> rewards{};

  void Build(ScreenBuilder& ui);
  // Pays and shows the reward; hides itself when nothing is due.
  void Show();
  void OnClickClose();
  void OnBackKey() override { OnClickClose(); }
  // The popup manager's opening.
  void OpenByValue() override { Show(); }

 private:
};
