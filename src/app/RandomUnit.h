#pragma once

// Scale of a weighted pick's rates; carried, not read.
enum class RandomUnit : int {
  r10 = 0,
  r100 = 1,
  r1000 = 2,
  r10000 = 3,
  r100000 = 4,
  r1000000 = 5,
  r10000000 = 6,
};
