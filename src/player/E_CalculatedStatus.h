#pragma once

// The stats derived from the 34 kept stats after every stat update; the value minus 100 is the
// index into the kept list. attackDamage and healthPower are kept as big integers instead.
enum class E_CalculatedStatus {
  NONE = 100,
  attackDamage = 101,
  healthPower = 102,
  weaknessDamage = 103,
  normalAttackDamage = 104,
  attackDamageFire = 105,
  attackDamageWater = 106,
  attackDamageNature = 107,
  moveSpeed = 108,
  attackSpeed = 109,
  expGain = 110,
  goldGain = 111,
};
