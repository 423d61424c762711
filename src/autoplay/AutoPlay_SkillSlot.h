#pragma once

#include "autoplay/AutoPlayTask.h"

// Opens the next locked hero slot through its lock on the bottom bar's skill bar when the
// record can pay its Pearl (only when the player spends), confirming the question; and, when
// automatic play is off, taps a ready leader skill button as a player would.
class AutoPlay_SkillSlot : public AutoPlayTask {
 public:
  static constexpr float kRestSeconds = 60;

  std::string name() const override { return "skillSlot"; }
  bool Act(AutoPlayer& player) override;

 private:
  bool OpenSlot(AutoPlayer& player);
  bool TapLeaderSkill(AutoPlayer& player);

  bool asked_ = false;
  float nextStart_ = 0;
};
