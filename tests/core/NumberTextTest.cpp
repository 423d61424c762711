/*
 * Holds the number parser to one set of results whether a text takes the quick way or the general
 * rules. The tables therefore sit on both sides of each length limit and mix in signs, blanks and
 * malformed text. A refusal is an empty optional, which the tables write as nullopt.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/NumberText.h"

namespace {

using Tabrel::QX::NumberText;

// Short plain numbers take a quicker way than the general rules; both must
// agree, at the edges of the quick way too.
struct IntegerCase {
  const char* text;
  std::optional<int64_t> value;
};

TEST(NumberTextTest, IntegersReadTheSameOnEitherSideOfThePlainForm) {
  const int64_t min = std::numeric_limits<int64_t>::min();
  const int64_t max = std::numeric_limits<int64_t>::max();
  const IntegerCase cases[] = {
      {"0", 0},
      {"-0", 0},
      {"42", 42},
      {"-42", -42},
      {"007", 7},
      {"999999999999999999", 999999999999999999},   // 18 digits: the quick way's longest
      {"9223372036854775807", max},                  // 19 digits: the general rules
      {"-9223372036854775808", min},
      {"9223372036854775808", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"+5", 5},
      {" 12 ", 12},
      {"\t-3", -3},
      {"12abc", std::nullopt},
      {"1 2", std::nullopt},
      {"--1", std::nullopt},
      {"1.0", std::nullopt},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberText::ParseSigned(c.text, min, max), c.value);
  }
  // The int limits are checked from both ends, since a value just outside must be refused and not
  // wrapped.
  EXPECT_EQ(NumberText::ParseInt("2147483647"), 2147483647);
  EXPECT_EQ(NumberText::ParseInt("2147483648"), std::nullopt);
  EXPECT_EQ(NumberText::ParseInt("-2147483648"), std::numeric_limits<int32_t>::min());
  // Minus zero is still zero and so passes as unsigned, while 11 is refused for exceeding the
  // limit of 10.
  EXPECT_EQ(NumberText::ParseUnsigned("-0", 10), 0u);
  EXPECT_EQ(NumberText::ParseUnsigned("-1", 10), std::nullopt);
  EXPECT_EQ(NumberText::ParseUnsigned("11", 10), std::nullopt);
}

struct FloatCase {
  const char* text;
  // When true, commas may separate digit groups: "1,000.5" is then 1000.5 and is otherwise
  // refused.
  bool groups;
  std::optional<double> value;
};

// 1e400 is too large for a double and is refused rather than read as infinity.
TEST(NumberTextTest, FloatsReadTheSameOnEitherSideOfThePlainForm) {
  const FloatCase cases[] = {
      {"0.25", false, 0.25},
      {"-0.5", false, -0.5},
      {"1000", false, 1000},
      {"123456789.12345", false, 123456789.12345},    // 15 characters: the quick way's longest
      {"123456789.123456", false, 123456789.123456},  // 16: the general rules
      {"1.", false, 1},
      {".5", false, 0.5},
      {"-", false, std::nullopt},
      {".", false, std::nullopt},
      {"1e3", false, 1000},
      {" 2.5", false, 2.5},
      {"+2.5", false, 2.5},
      {"1,000.5", true, 1000.5},
      {"1,000.5", false, std::nullopt},
      {"1.2.3", false, std::nullopt},
      {"1e400", false, std::nullopt},
  };
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberText::ParseDouble(c.text, c.groups), c.value);
  }
  std::optional<float> negativeZero = NumberText::ParseFloat("-0");
  ASSERT_TRUE(negativeZero);
  // Negative zero compares equal to zero, so only the sign bit shows whether the minus was kept.
  EXPECT_TRUE(std::signbit(*negativeZero));
  EXPECT_EQ(NumberText::ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(NumberText::ParseFloat("-0.1"), -0.1f);
}

}  // namespace
