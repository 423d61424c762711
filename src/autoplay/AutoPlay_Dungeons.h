#pragma once

#include <string>

#include "autoplay/AutoPlayTask.h"

// The headless player's destruction and attribute-stone runs: once the battles are unlocked and
// a Scroll is in hand, it opens the battle lobby from the top bar, takes the mode's tab, enters
// the first box that lets it (the kinds and elements in turn), lets the battle play to its end,
// closes the result and the lobby it comes back to, then rests a game minute and a half before
// the other mode. Counts entries, wins and the best result per mode ("modes.destruction",
// "modes.attributeStone").
class AutoPlay_Dungeons : public AutoPlayTask {
 public:
  static constexpr float kRest = 90;

  std::string name() const override { return "dungeons"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { idle, lobby, battle, back };
  bool OpenLobby(AutoPlayer& player);
  bool Enter(AutoPlayer& player);
  bool PlayToTheEnd(AutoPlayer& player);
  bool CloseLobby(AutoPlayer& player);
  void Rest();
  const char* modeName() const { return stones_ ? "attributeStone" : "destruction"; }

  Step step_ = Step::idle;
  bool stones_ = false;
  int choice_ = 0;
  float nextStart_ = 20;
  float stepUntil_ = 0;
  bool counted_ = false;
};
