#pragma once

#include <optional>

#include "core/BigInteger.h"

// Checked conversions between big-integer amounts and the record's int
// members, so an amount never wraps around.
class BigAmount {
 public:
  // The value as an int, or empty when it lies outside the int range.
  static std::optional<int> ToInt(const BigInteger& value);
};
