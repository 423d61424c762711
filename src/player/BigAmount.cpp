#include "player/BigAmount.h"

#include <climits>

std::optional<int> BigAmount::ToInt(const BigInteger& value) {
  if (value < BigInteger(INT_MIN) || value > BigInteger(INT_MAX)) return std::nullopt;
  return static_cast<int>(value.ToDouble());
}
