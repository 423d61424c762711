#pragma once

#include "battle/rules/shared/E_Effect.h"

// What the rules ask the field to show of an effect: its kind, place, life (0.1 s or less: the
// asker returns it), whether it moves with the ground, and an optional move to toX.
struct EffectRequest {
  E_Effect kind = E_Effect::NONE;
  float x = 0;
  float y = 0;
  float life = 1.0f;
  bool onGround = false;
  bool moves = false;
  float toX = 0;
  float moveTime = 0;
  // Drawn this many times its kind's size (the boss pictures stand out).
  float scale = 1;
};
