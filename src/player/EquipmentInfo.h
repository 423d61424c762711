#pragma once

#include "app/BigInteger.h"

// An owned weapon, horse, treasure or book: the item id, its upgrade level, its level (0 = not
// yet owned) and the spare copies.
class EquipmentInfo {
 public:
  int idx = 0;
  int enforcement = 0;
  int level = 0;
  BigInteger count;
};
