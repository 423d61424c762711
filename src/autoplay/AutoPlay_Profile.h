#pragma once

#include "autoplay/AutoPlayTask.h"

class Popup_ChangeProfileImage;

// The headless player's profile visit: now and then it opens its profile from the top bar's
// portrait, presses the portrait there, picks another open face in sight (leaders and owned
// heroes in turn), confirms and closes the profile. Counts actions.profileViews and
// actions.profileImageChanges. Spends nothing.
class AutoPlay_Profile : public AutoPlayTask {
 public:
  static constexpr float kRestSeconds = 600;
  static constexpr float kGiveUp = 20;

  std::string name() const override { return "profile"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { rest, profile, picker, confirm, close };

  bool Pick(AutoPlayer& player, Popup_ChangeProfileImage& picker);
  void Rest();

  Step step_ = Step::rest;
  float nextStart_ = 240;
  float started_ = 0;
  int changes_ = 0;
};
