/*
 * Measures where a battle card counts as standing, decides whether it can be hit, and clears its
 * state for a new life.
 */
#include "battle/rules/shared/BattleCard.h"

float BattleCard::PositionOffset(E_Card type) {
  switch (type) {
    case E_Card::bossEnemy:
    case E_Card::raidBoss:
    case E_Card::tierBoss:
      return -1.5f;
    case E_Card::camp:
      return -2.5f;
    case E_Card::destructionExp:
      return -1.0f;
    default:
      return 0;
  }
}

float BattleCard::nowPosition() const {
  return x + PositionOffset(cardType);
}

bool BattleCard::CanDamage() const {
  if (cardType == E_Card::myFollower) return false;
  return !isDead && !willDead && !isUnbeatable;
}

// HP, position and baseData keep their old values here, so the code that spawns a card must set
// them itself.
void BattleCard::Reset(E_Card type) {
  cardType = type;
  isDead = false;
  willDead = false;
  isUnbeatable = false;
  isSendData = false;
  damageCount = 0;
  enemyData.reset();
  defaultAttackPower = BigInteger(0);
  defaultHealthPower = BigInteger(0);
  spd = 0;
  item.reset();
  level = 0;
  attackCount = 0;
  statusEffect = E_StatusEffect::none;
  statusEffectUntil = 0;
}
