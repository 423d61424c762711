#pragma once

// One stamp box: the stamp ability it holds (0 = empty), its grade 1 to 5,
// the rolled stat value and whether it is kept when its row is rolled again.
class StampBoxInfo {
 public:
  int idx = 0;
  int grade = 1;
  float value = 0;
  bool isLocked = false;
};
