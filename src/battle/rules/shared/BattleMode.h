#pragma once

#include "battle/rules/shared/E_Battle.h"

// What a battle is as far as the shared card rules care: its kind, and how a reach counted in
// enemy places becomes an x position. The card rules ask the mode where the first code asked
// which scene was loaded. The stage, tier, destruction and attribute-stone modes measure from
// their contact line; the raid and the naval game use the base reach of 5.
class BattleMode {
 public:
  E_Battle battleType = E_Battle::normalBattle;
  bool measuresFromContact = true;
  float enemyContactXPos = 0;
  float enemyToEnemyXInterval = 0;

  static BattleMode Stage(float contactX, float enemyInterval);

  float GetRange(float cardPosNum) const;
  bool isStage() const { return battleType == E_Battle::normalBattle; }
};
