#pragma once

#include "autoplay/AutoPlayTask.h"

// The headless player looks at the gacha's odds now and then, as a careful player does before
// drawing: it opens the gacha from the top bar, a kind's information, presses the probability
// page's button, closes the information and the gacha. Counts actions.gachaOddsViews. Rests
// ten game minutes between looks.
class AutoPlay_GachaOdds : public AutoPlayTask {
 public:
  static constexpr float kRestSeconds = 600;
  static constexpr float kRecheckSeconds = 60;  // while the feature is shut
  static constexpr int kMaxWaits = 6;

  std::string name() const override { return "gachaOdds"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { rest, open, info, detail, closeInfo, leave };

  void Rest();

  Step step_ = Step::rest;
  float nextStart_ = 30;
  int waits_ = 0;
};
