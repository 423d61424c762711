/*
 * Turns a place in the enemy line into an x reach, measured from the contact line or fixed at 5.
 */
#include "battle/rules/shared/BattleMode.h"

BattleMode BattleMode::Stage(float contactX, float enemyInterval) {
  BattleMode mode;
  mode.battleType = E_Battle::normalBattle;
  mode.measuresFromContact = true;
  mode.enemyContactXPos = contactX;
  mode.enemyToEnemyXInterval = enemyInterval;
  return mode;
}

float BattleMode::GetRange(float cardPosNum) const {
  if (!measuresFromContact) return 5.0f;
  // With contact 2 and interval 1.5, place 2 reaches 2 + 3 - 0.1 = 4.9.
  return enemyContactXPos + enemyToEnemyXInterval * cardPosNum - 0.1f;
}
