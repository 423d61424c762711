#pragma once

// Kinds of gold-paid training. They match the stat kinds by name, not always by number.
enum class E_Training : int {
  NONE = -1,
  attackDamageIncrease = 2,
  healthPowerIncrease = 4,
  criticalRateIncrease = 5,
  criticalDamageIncrease = 6,
  fatalRateIncrease = 7,
  fatalDamageIncrease = 8,
  moveSpeedIncrease = 16,
  attackSpeedIncrease = 18,
};
