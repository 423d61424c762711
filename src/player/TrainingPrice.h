#pragma once

#include "core/BigInteger.h"

namespace DatabaseTraining {
class TrainingData;
}

// The gold price of a training level. With base B, growth m and the last
// growing level M, P(k) = B k (k - 1) / 2 + B m^(k-1); a level up to M costs
// trunc(P(n)), past M each level adds the last step trunc(P(M)) - trunc(P(M-1)).
// m^(k-1) is taken in single precision and rounded to 7 significant digits,
// as the tables were balanced with; the rest is exact decimal arithmetic.
class TrainingPrice {
 public:
  // The price of reaching level n (1 and up); 0 for n below 1.
  static BigInteger GetLevelupPrice(const DatabaseTraining::TrainingData& row, int n);
  static BigInteger GetLevelupPrice(int basicPrice, float multiplier, int growingMaxLevel, int n);
};
