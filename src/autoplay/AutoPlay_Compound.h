#pragma once

#include "autoplay/AutoPlayTask.h"
#include "autoplay/AutoPlayVisit.h"

// The headless player's card compound: once the collection is open it opens the collection's
// compound tab, and when spending and the record has the spare copies it fills the sets
// automatically and compounds them, watches the reveal to its last card and closes it and the
// collection. Counts
// actions.compoundViews and bought.cardCompound (sets merged). Rests five game minutes.
class AutoPlay_Compound : public AutoPlayTask {
 public:
  static constexpr float kRestSeconds = 300;
  // Turns the result's reveal may take before the visit gives up on it.
  static constexpr int kRevealTurns = 40;

  std::string name() const override { return "compound"; }
  bool Act(AutoPlayer& player) override;

 private:
  enum class Step { rest, open, tab, page, fill, merge, reward, leave };

  void Rest();
  void Go(Step step);

  Step step_ = Step::rest;
  AutoPlayVisit visit_{36};
  int sets_ = 0;
  int revealWaits_ = 0;
};
