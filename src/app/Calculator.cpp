/*
 * Applies float factors to big integers in integer arithmetic, and finds the scale at which a
 * float still shows decimals.
 */
#include "app/Calculator.h"

#include <climits>
#include <cmath>

BigInteger Calculator::MultiplyF(const BigInteger& bi, float f) {
  float scaled = f * 1000.0f;
  int k = 0;
  // A NaN or infinite product leaves k at 0; for 1.5, k is 1500, so 7 becomes 10500 / 1000 = 10.
  if (std::isfinite(scaled))
    k = scaled >= static_cast<float>(INT_MAX)   ? INT_MAX
        : scaled <= static_cast<float>(INT_MIN) ? INT_MIN
                                                : static_cast<int>(scaled);
  return bi * BigInteger(k) / BigInteger(1000);
}

int Calculator::GetDecimalNumberCount(float f, int max) {
  if (max < 2) return 0;
  while (true) {
    if (std::fmod(static_cast<float>(max) * f, 10.0f) != 0.0f) return max;
    if (max < 20) return 0;
    max /= 10;
  }
}
