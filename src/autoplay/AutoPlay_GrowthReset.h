#pragma once

#include "autoplay/AutoPlayTask.h"
#include "autoplay/AutoPlayVisit.h"

// The headless player resets its training growth once a run, as a player does who wants to
// spread the stat points anew: only when spending, with growth levels bought and the diamonds
// for the reset. It opens training, the growth tab, presses the reset, agrees to the question
// and closes. Counts bought.growthReset.
class AutoPlay_GrowthReset : public AutoPlayTask {
 public:
  static constexpr float kRestSeconds = 300;

  std::string name() const override { return "growthReset"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { rest, open, tab, reset, confirm, check, leave };

  static bool Worth(const AutoPlayer& player);
  void Rest();
  void Go(Step step);

  Step step_ = Step::rest;
  AutoPlayVisit visit_{48};
  int spentBefore_ = 0;
  bool done_ = false;
};
