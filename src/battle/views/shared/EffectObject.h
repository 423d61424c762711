#pragma once

#include <functional>

#include "battle/rules/shared/E_Effect.h"

// One pooled battle effect: the kind it was last spawned as (which decides the pool it goes
// back to), where it stands and where it moves, and when it returns by itself (never when its
// life was 0.1 s or less: its owner hands it back). Plain data the field draws.
class EffectObject {
 public:
  E_Effect type = E_Effect::NONE;
  bool active = false;
  bool onGround = false;
  float scale = 1;
  float x = 0;
  float y = 0;
  float spawnedAt = 0;
  // 0 while the owner returns it.
  float returnAt = 0;
  // A move to toX over moveDuration seconds from moveStart (moveDuration 0: standing).
  float fromX = 0;
  float toX = 0;
  float moveStart = 0;
  float moveDuration = 0;
  // Which of the template's variants shows: the kind's number (none past the last).
  int variant = -1;
  std::function<void()> onComplete;

  bool isSkillEffect() const { return static_cast<int>(type) >= 3000; }
  // The position at a moment of the game clock.
  float XAt(float now) const;
};
