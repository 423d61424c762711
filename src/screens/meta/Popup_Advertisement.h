#pragma once

#include <vector>

#include "frame/ModalScreen.h"

class ScreenBuilder;
class UI_AdvertisementBox;

// The ad-buff popup: the four one-hour video buffs side by side.
class Popup_Advertisement : public ModalScreen {
 public:
  std::vector<UI_AdvertisementBox*> boxes;

  void Build(ScreenBuilder& ui);
  void Show();
  // Show past the popup gate.
  void Open();
  void OnClickClose();
  void OnBackKey() override { OnClickClose(); }
  // The popup manager's opening.
  void OpenByValue() override { Show(); }

 private:
};
