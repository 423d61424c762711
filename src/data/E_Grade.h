#pragma once

// Rarity grade of cards, leaders and equipment, as held in the tables' grade columns; enemies
// and bosses have grades of their own.
enum class E_Grade : int {
  none = 0,
  normal = 1,
  rare = 2,
  specialRare = 3,
  superSpecialRare = 4,
  ultraRare = 5,
  enemy = 6,
  boss = 7,
};
