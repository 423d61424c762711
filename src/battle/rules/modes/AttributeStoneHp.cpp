/*
 * Computes a stone's HP from its order, choosing between float and big-integer arithmetic.
 */
#include "battle/rules/modes/AttributeStoneHp.h"

#include <cmath>

#include "core/BigNumber.h"

BigInteger AttributeStoneHp::At(const BigInteger& baseHp, float multiplier, int order) {
  if (order <= 0) return BigNumber::MultiplyWithFloat(baseHp, 1.0f);
  const float power = powf(multiplier, static_cast<float>(order));
  const float scaled = power * 100000.0f;
  if (std::isfinite(scaled)) return BigNumber::MultiplyWithFloat(baseHp, power);
  const BigInteger factor = BigInteger::FromDouble(static_cast<double>(multiplier * 100000.0f));
  // Multiplying before the single division keeps the fraction: 1.5 becomes 150000 over 100000 for
  // each order.
  return baseHp * BigInteger::Pow(factor, order) / BigInteger::Pow(BigInteger(100000), order);
}
