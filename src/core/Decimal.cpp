/*
 * Reads, writes and compares decimal fractions held as a big integer and a count of fraction
 * digits. No step uses floating point, so each accepted digit is kept.
 */
#include "core/Decimal.h"

#include <algorithm>

#include "core/NumberText.h"

namespace Tabrel::QX {
namespace {

// The first value that no longer fits 96 bits, computed once on first use.
const BigInteger& Limit() {
  static const BigInteger limit = BigInteger::Pow(2, 96);
  return limit;
}

}  // namespace

std::optional<Decimal> Decimal::Parse(const std::string& text) {
  std::string_view view = NumberText::Trim(text);
  size_t i = 0;
  bool negative = false;
  if (i < view.size() && (view[i] == '+' || view[i] == '-')) negative = view[i++] == '-';
  std::string digits;
  int scale = 0;
  bool point = false;
  for (; i < view.size(); ++i) {
    char c = view[i];
    if (c >= '0' && c <= '9') {
      digits += c;
      if (point) ++scale;
    } else if (c == ',' && !point && !digits.empty()) {
      // Commas are skipped only after a digit and before the point: 1,234.50 gives 123450 with
      // scale 2.
      continue;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits.empty() || scale > 28) return std::nullopt;
  Decimal result;
  result.unscaled = BigInteger::Parse(digits);
  // Compared before the sign is applied, so one test bounds both directions.
  if (result.unscaled >= Limit()) return std::nullopt;
  if (negative) result.unscaled = -result.unscaled;
  result.scale = scale;
  return result;
}

std::string Decimal::ToString() const {
  std::string digits = BigInteger::Abs(unscaled).ToString();
  size_t fraction = static_cast<size_t>(std::max(scale, 0));
  // Pads so that a digit stands before the point: 5 with scale 2 becomes 005 and prints as 0.05.
  if (fraction > 0 && digits.size() <= fraction)
    digits = std::string(fraction + 1 - digits.size(), '0') + digits;
  std::string text = unscaled.Sign() < 0 ? "-" : "";
  text.append(digits, 0, digits.size() - fraction);
  if (fraction > 0) {
    text += '.';
    text.append(digits, digits.size() - fraction, fraction);
  }
  return text;
}

bool operator==(const Decimal& a, const Decimal& b) {
  // Both sides are raised to the larger scale, so neither exponent is negative: 1.5 becomes 15 *
  // 10 and matches the 150 of 1.50.
  int scale = std::max(a.scale, b.scale);
  return a.unscaled * BigInteger::Pow(10, scale - a.scale) ==
         b.unscaled * BigInteger::Pow(10, scale - b.scale);
}

}  // namespace Tabrel::QX
