#pragma once

#include <array>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine
class ScreenBuilder;
class Scene_Intro;

// The panel where a new player chooses a nickname once, at the end of the
// prologue, and agrees to the terms and to the collection of personal
// information. The name is tested here for length and characters, then the
// back end says whether it is free; a free name is stored in the record
// (saved at once) and in the back end, and the success alert's close goes on
// with the start-up. Its alerts are the start-up scene's.
class UI_CreateNickname : public engine::Component {
 public:
  static constexpr float kReplyWait = 10;  // seconds of game time

  void Build(ScreenBuilder& ui);

  void Show(std::function<void()> onComplete);
  void OnClick();
  void OnClickServiceTerms();
  void OnClickCollectInformation();
  void OnClickServiceTermsView();
  void OnClickCollectInformationView();

  // Korean letters and syllables weigh 3, ASCII letters and digits 2, the
  // rest 0; a name must weigh 4 to 24.
  static int WeightedLength(const std::string& name);
  static bool CheckLength(const std::string& name);
  // True when the name holds anything but ASCII letters, digits and Korean
  // consonant letters and syllables.
  static bool HasSpecialCharacter(const std::string& name);

  Scene_Intro* sceneIntro = nullptr;
  engine::InputField* inputName = nullptr;
  std::function<void()> onComplete;
  bool isEnter = false;
  std::string nowNickname;
  bool isReceived = false;
  nlohmann::json nickResult;
  std::array<engine::GameObject*, 2> goCheck{};

 private:
  void OnSuccess(int request, const nlohmann::json& reply);
  void OnFailed(int request);
  void OnReceivedData();
  void Alert(int textIdx, std::function<void()> onClose = nullptr);
  engine::Routine IEWaitData(int request);

  bool isChecking_ = false;
  bool isFailed_ = false;
  double deadline_ = 0;
  // Replies to an earlier request (one that timed out) are dropped.
  int request_ = 0;
};
