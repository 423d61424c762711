#pragma once

#include <array>

#include "core/DateTime.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "player/E_Ad.h"

class ScreenBuilder;
namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

// One ad buff of the ad-buff popup: permanent (bought in the store), running
// with its count-down, or ready to switch on, free the first time and with a
// video after that.
class UI_AdvertisementBox : public engine::Component {
 public:
  static constexpr float kLoadTimeout = 10;

  E_Ad type = E_Ad::buff1;
  std::array<engine::GameObject*, 2> goBtns{};  // [0] status, [1] watch
  engine::Text* textName = nullptr;
  engine::Text* textBtns = nullptr;
  engine::Text* textConfirmBtn = nullptr;
  engine::Animator* ani = nullptr;
  engine::RoutineHandle timeRoutine;
  DateTime endTime;
  engine::RoutineHandle waitRoutine;

  void Build(ScreenBuilder& ui);
  void Set();
  void OnClickBtn();
  void RecieveReward(bool useFree);
  void OnLoaded();
  void OnFailed();
  void OnRewarded();
  void OnClose();
  // The count-down text: a colon, minutes and seconds in two digits.
  static std::string CountdownText(double secondsLeft);

 private:
  engine::Routine IECountdown();
  engine::Routine IEWaitLoad();
  void HideSpinner();
};
