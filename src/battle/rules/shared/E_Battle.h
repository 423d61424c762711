#pragma once

// The battle modes; each mode's manager sets its own when its field starts.
enum class E_Battle {
  normalBattle = 0,
  raid = 1,
  tierBattle = 2,
  destruction = 3,
  attributeStone = 4,
};
