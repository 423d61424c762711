#pragma once

#include <array>
#include <string>

#include "frame/ModalScreen.h"

class ScreenBuilder;
class UI_RewardItem;
namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The attendance popup: the seven days of the cycle with their diamonds,
// today's day paid when it is due and lit, the days before marked taken.
class Popup_Attendance : public ModalScreen {
 public:
  static constexpr int kDays = 7;

  std::array<UI_RewardItem*, kDays> items{};
  std::array<engine::Animator*, kDays> anis{};
  std::array<engine::GameObject*, kDays> goGlows{};   // lit on the day paid just now
  std::array<engine::GameObject*, kDays> goTaken{};   // dims the days taken before
  // The trigger each cell got last ("reward", "afterreward", "notreward").
  std::array<std::string, kDays> cellTriggers{};

  void Build(ScreenBuilder& ui);
  // Pays today's day when due; with isForce false, a day already paid closes
  // the popup at once.
  void Show(bool isForce);
  // The cycle as it stands, nothing paid.
  void ShowWithoutReward();
  void OnClickClose();
  void OnBackKey() override { OnClickClose(); }
  // The popup manager's opening.
  void OpenByValue() override { Show(false); }

 private:
  void Open();
  void SetCell(int cell, bool checked, const char* trigger);
};
