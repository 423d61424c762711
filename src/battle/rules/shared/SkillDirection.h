#pragma once

#include <random>

#include "battle/rules/shared/E_Effect.h"

// Where a skill's effect appears on the field, and which skills add an extra direction (a
// second burst, three sweeps, a rain). The random places of the rain come from the caller's
// cosmetic stream, so they never move a fight.
class SkillDirection {
 public:
  struct Position {
    float x = 0;
    float y = 0;
  };

  static Position GetSpawnPos(E_Effect type, std::mt19937& cosmetic, bool isRaid = false);
  static bool HasExtraDirection(E_Effect type);
  // The kind's place within its colour (skill_red4 -> 4), 0 for other kinds.
  static int SkillNumber(E_Effect type);
  // The sweeps' heights, in order.
  static constexpr float kSweepY[3] = {4.17f, 2.17f, 3.17f};
  static constexpr float kSweepDelay[3] = {0, 0.1f, 0.21f};
  static constexpr int kRainCount = 20;
  static constexpr float kRainInterval = 0.03f;
};
