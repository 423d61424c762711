#pragma once

#include <string>
#include <vector>

#include "core/BigInteger.h"

// The short on-screen text of big integers (currencies, counts, HP, damage, scores): digits
// grouped by ten thousands, at most the two highest non-empty groups, each followed by its
// unit letter (12345 shows 1A2345, 123456789 shows 1B2345A); lower digits are cut, never
// rounded. A negative number keeps its sign in front. Also scales a big integer by floats in
// fixed point and divides two into a float ratio. Stateless.
class BigNumber {
 public:
  // Index k names 10^(4k): "", "A" ... "O".
  static const std::vector<std::string>& DivideUnitEnString();
  // Index k names 10^(3k): "", "A" ... "Z", "AA" ... "CX".
  static const std::vector<std::string>& CurrencyUnits();

  // The myriad form; "0" for zero. The form every screen uses.
  static std::string GetBigIntegerStringForKorean(const BigInteger& bi);
  // The myriad form of a decimal text (commas allowed), for scores received as text.
  static std::string GetBigIntegerStringForKorean(const std::string& str);
  // The same text, with the unit names the damage-number sprites use.
  static std::string GetBigIntegerStringForNormal(const std::string& str);
  // Unit names by index; "!" beyond the table.
  static std::string GetDivideString(int cu);
  static std::string GetDivideNormalString(int cu);

  // The thousands form: three significant digits, truncated, and a unit (1234 shows 1.23A).
  static std::string GetBigIntegerString(const BigInteger& bi);

  // bi scaled by the product of the factors in fixed point with five decimals, truncated.
  static BigInteger MultiplyWithFloat(const BigInteger& bi, float f);
  static BigInteger MultiplyWithFloat(const BigInteger& bi, float f1, float f2);
  static BigInteger MultiplyWithFloat(const BigInteger& bi, float f1, float f2, float f3);

  // a / b to five decimals, for gauges; 0 when b is 0.
  static float GetFloat(const BigInteger& a, const BigInteger& b);

 private:
  static std::string Myriad(const std::string& str, std::string (*unit)(int));
  static BigInteger Scale(const BigInteger& bi, float factor);
};
