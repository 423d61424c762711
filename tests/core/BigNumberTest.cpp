// Big-number text in the myriad and thousands forms, fixed-point scaling and ratios.

#include <gtest/gtest.h>

#include <string>

#include "core/BigNumber.h"

namespace {

// Spells a digit followed by the given number of zeros, so Digits('1', 64) is 10^64.
std::string Digits(char first, int zeros) {
  return first + std::string(zeros, '0');
}

// The digits are grouped in fours from the right, and only the top two groups are shown, cut
// rather than rounded: 1|2345|6789 becomes 1B2345A and 6789 is dropped. A lower group loses its
// leading zeros, so 10005 is 1A5, and a zero group is left out.
TEST(BigNumberTest, MyriadFormOfTextsAndIntegers) {
  const std::pair<std::string, std::string> cases[] = {
      {"0", "0"},
      {"", "0"},
      {"1,234", "1234"},
      {"9999", "9999"},
      {"10000", "1A"},
      {"10005", "1A5"},
      {"10050", "1A50"},
      {"12345", "1A2345"},
      {"99999999", "9999A9999"},
      {"100000000", "1B"},
      {"100010000", "1B1A"},
      {"123456789", "1B2345A"},
      {"123400000", "1B2340A"},
      {"1234567890123", "1C2345B"},
      {"999999999999", "9999B9999A"},
      {"1,234,567,890,123", "1C2345B"},
      {Digits('1', 60), "1O"},
      {Digits('1', 64), "1!"},
  };
  for (const auto& [input, expected] : cases) {
    SCOPED_TRACE(input);
    EXPECT_EQ(BigNumber::GetBigIntegerStringForKorean(input), expected);
    EXPECT_EQ(BigNumber::GetBigIntegerStringForNormal(input), expected);
    // BigInteger::Parse refuses commas and empty text, so the commas are removed first and the
    // empty case is checked through the text overloads only.
    std::string plain;
    for (char c : input)
      if (c != ',') plain += c;
    if (!plain.empty()) {
      EXPECT_EQ(BigNumber::GetBigIntegerStringForKorean(BigInteger::Parse(plain)), expected);
    }
  }
}

// The sign is written once in front and the groups are formed from the magnitude, so -12345 gives
// -1A2345.
TEST(BigNumberTest, NegativeNumbersKeepTheirSign) {
  const std::pair<std::string, std::string> cases[] = {
      {"-5", "-5"},          {"-9999", "-9999"},         {"-10000", "-1A"},
      {"-12345", "-1A2345"}, {"-123456789", "-1B2345A"}, {"-100010000", "-1B1A"},
  };
  for (const auto& [input, expected] : cases) {
    SCOPED_TRACE(input);
    EXPECT_EQ(BigNumber::GetBigIntegerStringForKorean(BigInteger::Parse(input)), expected);
    EXPECT_EQ(BigNumber::GetBigIntegerStringForKorean(input), expected);
    EXPECT_EQ(BigNumber::GetBigIntegerStringForNormal(input), expected);
  }
  EXPECT_EQ(BigNumber::GetBigIntegerString(BigInteger(-1234)), "-1.23A");
  EXPECT_EQ(BigNumber::GetBigIntegerString(BigInteger(-12)), "-12");
}

TEST(BigNumberTest, UnitNames) {
  // The sixteen entries are the empty unit at 0 and A to O at 1 to 15. Index 16 lies past the end
  // and yields "!", which is why 10^64 above prints as 1!.
  EXPECT_EQ(BigNumber::DivideUnitEnString().size(), 16u);
  EXPECT_EQ(BigNumber::GetDivideString(0), "");
  EXPECT_EQ(BigNumber::GetDivideString(1), "A");
  EXPECT_EQ(BigNumber::GetDivideString(15), "O");
  EXPECT_EQ(BigNumber::GetDivideString(16), "!");
  EXPECT_EQ(BigNumber::GetDivideNormalString(0), " ");
  EXPECT_EQ(BigNumber::GetDivideNormalString(3), "C");
  EXPECT_EQ(BigNumber::GetDivideNormalString(16), "!");
  const auto& units = BigNumber::CurrencyUnits();
  // Index 0 comes before the letters, 1 to 26 are A to Z, and pairs follow from 27. CA is
  // therefore 27 + 2 * 26 = 79, and CX is 79 + 23 = 102, the last index.
  ASSERT_EQ(units.size(), 103u);
  EXPECT_EQ(units[1], "A");
  EXPECT_EQ(units[26], "Z");
  EXPECT_EQ(units[27], "AA");
  EXPECT_EQ(units[53], "BA");
  EXPECT_EQ(units[102], "CX");
}

// Groups by three digits and keeps at most three significant digits, cut rather than rounded:
// 12345 is 12.3A, and 999999999 stays 999B instead of turning into 1C.
TEST(BigNumberTest, ThousandsForm) {
  const std::pair<long long, std::string> cases[] = {
      {0, "0"},         {7, "7"},         {123, "123"},       {1234, "1.23A"},
      {12345, "12.3A"}, {123456, "123A"}, {1234567, "1.23B"}, {999999999, "999B"},
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(BigNumber::GetBigIntegerString(BigInteger(value)), expected) << value;
}

TEST(BigNumberTest, MultiplyWithFloatTruncatesInFixedPoint) {
  EXPECT_EQ(BigNumber::MultiplyWithFloat(BigInteger(1000), 1.5f), BigInteger(1500));
  EXPECT_EQ(BigNumber::MultiplyWithFloat(BigInteger(7), 0.5f), BigInteger(3));
  // The exact product would be 9, but the factor is smaller than one step of the fixed-point scale
  // and becomes 0 before the multiplication.
  EXPECT_EQ(BigNumber::MultiplyWithFloat(BigInteger(1000000), 0.000009f), BigInteger(0));
  EXPECT_EQ(BigNumber::MultiplyWithFloat(BigInteger(1000), 1.5f, 2.0f), BigInteger(3000));
  EXPECT_EQ(BigNumber::MultiplyWithFloat(BigInteger(1000), 1.5f, 2.0f, 0.5f), BigInteger(1500));
  EXPECT_EQ(BigNumber::MultiplyWithFloat(BigInteger(-7), 0.5f), BigInteger(-3));
  // 10^40 is beyond the range of a float, so only the factor may pass through floating point, not
  // the value.
  BigInteger huge = BigInteger::Pow(BigInteger(10), 40);
  EXPECT_EQ(BigNumber::MultiplyWithFloat(huge, 2.0f), huge * BigInteger(2));
}

TEST(BigNumberTest, GetFloatIsTheRatioAndZeroForAZeroDivisor) {
  // The tolerance is tighter than the gap between 0.33333 and a true third, about 0.0000033, so
  // this expects a ratio cut to five decimals.
  EXPECT_NEAR(BigNumber::GetFloat(BigInteger(1), BigInteger(3)), 0.33333f, 1e-6);
  EXPECT_FLOAT_EQ(BigNumber::GetFloat(BigInteger(5), BigInteger(5)), 1.0f);
  EXPECT_FLOAT_EQ(BigNumber::GetFloat(BigInteger(5), BigInteger(0)), 0.0f);
  EXPECT_FLOAT_EQ(BigNumber::GetFloat(BigInteger(0), BigInteger(0)), 0.0f);
  EXPECT_NEAR(BigNumber::GetFloat(BigInteger(-1), BigInteger(4)), -0.25f, 1e-6);
}

}  // namespace
