#pragma once

// The spendable currencies of the player record, numbered like their item ids.
enum class E_Currency {
  Dia = 101,
  Gold = 102,
  Mileage = 105,
  EquipmentEnchantStone = 113,
  RedEnchantStone = 114,
  BlueEnchantStone = 115,
  GreenEnchantStone = 116,
  Pearl = 117,
  Scroll = 121,
  Exp = 901,
  Stat = 902,
  Dice = 903,
};
