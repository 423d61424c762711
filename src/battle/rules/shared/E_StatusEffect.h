#pragma once

// The kinds of status mark over a card; only heal to moveSpeedBuff have marks of their own
// over the leader.
enum class E_StatusEffect {
  none = 0,
  bleeding = 1,
  poisoning = 2,
  silence = 3,
  stun = 4,
  targeting = 5,
  heal = 6,
  attackDamageBuff = 7,
  attackSpeedBuff = 8,
  damageReduceBuff = 9,
  moveSpeedBuff = 10,
};
