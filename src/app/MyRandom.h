#pragma once

#include <vector>

#include "app/RandomData.h"
#include "app/RandomUnit.h"

// A weighted pick over integer rates from the shared random source.
class MyRandom {
 public:
  RandomUnit unit = RandomUnit::r10;
  std::vector<RandomData> datas;
  int totalCount = 0;

  // Lays the entries' ranges end to end, draws in [0, total) and returns the index of the
  // entry whose range holds the draw; the entry count when none does (all rates 0).
  int GetRandom();
};
