#pragma once

// One entry of a weighted pick: its rate and the range of draws it took in the last pick.
class RandomData {
 public:
  int rate = 0;
  int minInclusive = 0;
  int maxExclusive = 0;
};
