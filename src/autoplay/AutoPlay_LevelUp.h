#pragma once

#include "autoplay/AutoPlayTask.h"

// Presses the top bar's level-up button once the experience bar is full
// and the screens allow it, and closes the level-up popup after it has been
// shown a moment. Counts actions.levelUps by the levels gained.
class AutoPlay_LevelUp : public AutoPlayTask {
 public:
  static constexpr float kLookSeconds = 2;

  std::string name() const override { return "levelUp"; }
  bool Act(AutoPlayer& player) override;

 private:
  float shownAt_ = -1;
  int levelBefore_ = 0;  // the level before the last press, 0 when none waits
};
