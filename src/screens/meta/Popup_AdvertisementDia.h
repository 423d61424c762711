#pragma once

#include "frame/ModalScreen.h"
#include "engine/Routine.h"

class ScreenBuilder;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The diamond-video popup: a video for diamonds, a few times a Korean day,
// with a cool-down between two. The limit and the cool-down are the
// record's rules (AdRewards), checked again at every grant.
class Popup_AdvertisementDia : public ModalScreen {
 public:
  engine::GameObject* goBtnOn = nullptr;
  engine::GameObject* goBtnOff = nullptr;
  engine::Text* textDescription = nullptr;
  engine::Text* textOffBtn = nullptr;
  engine::Text* textDaily = nullptr;
  engine::RoutineHandle timeRoutine;

  void Build(ScreenBuilder& ui);
  // Opens the popup, or redraws it while it is open (without a second
  // back-key entry).
  void Show();
  // Show past the popup gate.
  void Open();
  bool IsCoolTime() const;
  bool IsViewMax() const;
  void OnClickView();
  void OnRewarded();
  void OnFailed();
  void OnClose();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }
  // The popup manager's opening.
  void OpenByValue() override { Show(); }
  // "m:s" without leading zeros.
  static std::string CooldownText(double secondsLeft);

 private:
  engine::Routine IECoolTime();
  void HideSpinner();
};
