#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine {
class GameObject;
}

// The headless player: plays as a new player would, only through the input
// path a person uses (a press and a release at a control's place on the
// screen, typed text, the back key), never by calling the game. Each frame
// it looks at what is on screen and, at most every kThinkInterval seconds of
// game time, does the one thing a player would do next: answer a dialog, sign
// in as a guest, pick slot 1, read or skip the prologue and slide on, choose
// a nickname with both agreements. In the stage it wakes the sleep overlay
// and now and then presses the back key and stays. It notes every screen it
// reached.
class AutoPlayer : public engine::Component {
 public:
  static constexpr float kThinkInterval = 0.6f;  // a player's pace, game seconds
  static constexpr float kBackKeyInterval = 45;  // in the stage
  static constexpr int kQuitQuestion = 90021;

  // The seed decides the nickname and whether the prologue is read or skipped.
  void Configure(uint64_t seed);

  const std::vector<std::string>& screens() const { return screens_; }
  const std::string& nickname() const { return nickname_; }
  int actions() const { return actions_; }

  // Where a control is on the screen (pixels, y up); false when it is not shown.
  static bool ScreenPosition(const engine::GameObject* control, engine::Vec2& out);

 protected:
  void Update() override;

 private:
  bool PlayBattle();
  // Each returns true when it acted.
  bool AnswerDialogs();
  bool PlayIntro();
  bool PlayPrologue();
  bool PlayNickname();
  bool PlayStage();
  bool ContinueDrag();
  bool Tap(const engine::GameObject* control, const std::string& screen);
  void Reached(const std::string& screen);

  std::string nickname_ = "Guest1";
  bool readPrologue_ = true;
  std::vector<std::string> screens_;
  float nextThink_ = 0;
  int actions_ = 0;
  int cheatTaps_ = 0;
  int nicknameStep_ = 0;
  float nextBackKey_ = 0;
  // A slide in progress: the pointer's path, one point per frame.
  std::vector<engine::Vec2> drag_;
};
