#pragma once

#include "core/BigInteger.h"

// Fixed-point helpers beside BigNumber: scaling by a float with three decimals, and the
// power-of-ten scale at which a float stops showing decimals.
class Calculator {
 public:
  // bi * trunc(f * 1000) / 1000, truncating.
  static BigInteger MultiplyF(const BigInteger& bi, float f);
  // From max down by factors of ten: the first scale at which max * f has a non-zero last
  // digit; 0 when there is none (or max is below 2).
  static int GetDecimalNumberCount(float f, int max);
};
