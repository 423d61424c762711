#pragma once

#include "autoplay/AutoPlayTask.h"
#include "autoplay/AutoPlayVisit.h"

// The headless player looks at its other troops now and then: it opens the troop formation
// from the top bar, switches to the second troop and back to the one it fights with, and
// closes. Counts actions.troopTabs. Rests ten game minutes between looks.
class AutoPlay_TroopTabs : public AutoPlayTask {
 public:
  static constexpr float kRestSeconds = 600;

  std::string name() const override { return "troopTabs"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { rest, open, other, back, leave };

  void Rest();
  void Go(Step step);

  Step step_ = Step::rest;
  AutoPlayVisit visit_{42};
  int from_ = 0;
  int other_ = 1;
};
