#pragma once

// One stamp box of a card or of a training stamp tab: the ability drawn into it (0 = empty),
// its grade 1 to 5, the rolled value, and whether the player locked it against re-rolls.
class StampBoxInfo {
 public:
  int idx = 0;
  int grade = 1;
  float value = 0;
  bool isLocked = false;
};
