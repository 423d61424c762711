#pragma once

#include <optional>
#include <string>

#include "core/BigInteger.h"

namespace Tabrel::QX {

// A decimal fraction kept exactly: an integer of at most 96 bits scaled by a
// power of ten (0 to 28), the value of a "decimal" cell. Trailing zeros of
// the text are kept, so 1.50 writes back as 1.50.
struct Decimal {
  BigInteger unscaled;
  int scale = 0;

  // Blanks, a sign, digits with group separators "," and one "."; no exponent.
  static std::optional<Decimal> Parse(const std::string& text);
  std::string ToString() const;

  // Equal in value: 1.5 equals 1.50.
  friend bool operator==(const Decimal& a, const Decimal& b);
};

}  // namespace Tabrel::QX
