#pragma once

// An owned weapon, horse, treasure or book: item id, upgrade level, level
// (0 = a placeholder not yet owned) and spare copies.
class EquipmentInfo {
 public:
  int idx = 0;
  int enforcement = 0;
  int level = 0;
  int count = 0;
};
