#pragma once

#include "autoplay/AutoPlayTask.h"

// Claims a finished main-quest step from the top bar's widget and closes
// the reward it shows; the next step then asks for what comes next.
class AutoPlay_MainQuest : public AutoPlayTask {
 public:
  std::string name() const override { return "mainQuest"; }
  bool Act(AutoPlayer& player) override;

 private:
  bool claimed_ = false;
  int stepBefore_ = 0;
};
