#pragma once

#include "autoplay/AutoPlayTask.h"
#include "autoplay/AutoPlayVisit.h"

// The headless player looks at the gacha's odds now and then, as a careful player does before
// drawing: it opens the gacha from the top bar, a kind's information, presses the probability
// page's button, closes the information and the gacha. Counts actions.gachaOddsViews. Rests
// ten game minutes between looks.
class AutoPlay_GachaOdds : public AutoPlayTask {
 public:
  static constexpr float kRestSeconds = 600;

  std::string name() const override { return "gachaOdds"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { rest, open, info, detail, closeInfo, leave };

  void Rest();

  Step step_ = Step::rest;
  AutoPlayVisit visit_{30};
};
