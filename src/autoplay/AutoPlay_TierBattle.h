#pragma once

#include "autoplay/AutoPlayTask.h"

// The headless player's tier battle: once the tier battle is unlocked and a challenge is open,
// it opens the profile from the top bar, presses the tier tab and its battle button (the
// profile's own door), plays the battle to its success or failure popup, presses it away and
// closes the profile that comes back. It rests a few game minutes between tries.
class AutoPlay_TierBattle : public AutoPlayTask {
 public:
  static constexpr float kRestSeconds = 180;

  std::string name() const override { return "tierBattle"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { idle, profile, tierTab, battle, back };
  bool StartRound(AutoPlayer& player);
  bool Profile(AutoPlayer& player);
  bool TierTab(AutoPlayer& player);
  bool Battle(AutoPlayer& player);
  bool Back(AutoPlayer& player);
  void Rest();

  Step step_ = Step::idle;
  float nextRound_ = 40;
  float stepSince_ = 0;
  bool counted_ = false;
};
