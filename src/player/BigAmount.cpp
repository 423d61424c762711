#include "player/BigAmount.h"

#include <climits>

std::optional<int> BigAmount::ToInt(const BigInteger& value) {
  if (value < int64_t{INT_MIN} || value > int64_t{INT_MAX}) return std::nullopt;
  // Every int is exact as a double.
  return static_cast<int>(value.ToDouble());
}
