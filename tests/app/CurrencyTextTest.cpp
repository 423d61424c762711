// Currency strings in thousands units and back, the decimal reader, and the fixed-point
// calculator.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "app/Calculator.h"
#include "core/DecimalConverter.h"
#include "core/ExtensionMethods.h"
#include "support/Harness.h"

namespace {

using Type = ExtensionMethods::CurrencyType;

// Below 1000 the fraction is cut off, so 999.9 gives "999" and -0.99 gives "0" with no sign. Above
// it each factor of 1000 moves one unit on, and the value is rounded to two decimals: 123456 is
// 123.456 thousands, hence "123.46A". 999999 rounds up to "1000A" and does not move on to B. After
// Z the units take two letters: 1e81 is the 27th step, AA, and 1e306 the 102nd, CX. Both
// infinities give the same text.
TEST(CurrencyTextTest, ToCurrencyString) {
  const std::pair<double, std::string> cases[] = {
      {0.5, "0"},
      {-0.99, "0"},
      {999.9, "999"},
      {1000, "1A"},
      {1500, "1.50A"},
      {123456, "123.46A"},
      {12345678, "12.35B"},
      {999999, "1000A"},
      {-1500, "-1.50A"},
      {1e306, "1CX"},
      {2.5e81, "2.50AA"},
      {-12, "-12"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "Infinity"},
  };
  for (const auto& [number, expected] : cases)
    EXPECT_EQ(ExtensionMethods::ToCurrencyString(number, Type::Default), expected) << number;
}

TEST(CurrencyTextTest, NotANumberLogsAWarningAndGivesZero) {
  // Made before the call so that the warning is there to be searched for.
  test::Harness harness;
  EXPECT_EQ(ExtensionMethods::ToCurrencyString(std::nan(""), Type::Default), "0");
  EXPECT_TRUE(harness.LogContains("Failed - ToCurrencyString(NaN)"));
}

TEST(CurrencyTextTest, SIHasNoUnits) {
  EXPECT_TRUE(ExtensionMethods::SI().empty());
  // The number is still divided by 1000, only no letter follows.
  EXPECT_EQ(ExtensionMethods::ToCurrencyString(1500, Type::SI), "1.50");
  EXPECT_THROW(ExtensionMethods::ToCurrencyDouble("1.5A", Type::SI), std::invalid_argument);
}

// The reverse direction: A multiplies by 1e3, B by 1e6 and AA by 1e81.
TEST(CurrencyTextTest, ToCurrencyDouble) {
  EXPECT_DOUBLE_EQ(ExtensionMethods::ToCurrencyDouble("12.5", Type::Default), 12.5);
  EXPECT_DOUBLE_EQ(ExtensionMethods::ToCurrencyDouble("1.5A", Type::Default), 1500);
  EXPECT_DOUBLE_EQ(ExtensionMethods::ToCurrencyDouble("2AA", Type::Default), 2e81);
  EXPECT_DOUBLE_EQ(ExtensionMethods::ToCurrencyDouble("123.46B", Type::Default), 123.46e6);
  // In turn a lower case unit, a space before the unit, a unit with no number, an empty text and
  // an unknown unit.
  for (const char* bad : {"1.5a", "1.5 A", "A", "", "1.5Q!"}) {
    try {
      ExtensionMethods::ToCurrencyDouble(bad, Type::Default);
      // Reached only when nothing was thrown, which would otherwise pass unnoticed.
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Failed currency string") << bad;
    }
  }
}

TEST(CurrencyTextTest, DecimalReaderTakesNumbersAndSpanishTexts) {
  using Tabrel::QX::Decimal;
  // In a text the dot groups thousands and the comma marks the decimals, so "1.234,5" is 1234.5.
  EXPECT_EQ(*DecimalConverter::ReadJson(nlohmann::json("1.234,5"), false),
            *Decimal::Parse("1234.5"));
  EXPECT_EQ(*DecimalConverter::ReadJson(nlohmann::json(3), false), *Decimal::Parse("3"));
  EXPECT_EQ(*DecimalConverter::ReadJson(nlohmann::json(2.25), false), *Decimal::Parse("2.25"));
  // The second argument decides about null: with true it reads as no value, with false the same
  // null throws, as checked below.
  EXPECT_FALSE(DecimalConverter::ReadJson(nlohmann::json(nullptr), true));
  try {
    DecimalConverter::ReadJson(nlohmann::json(true), false);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Unexpected token type: Boolean");
  }
  EXPECT_THROW(DecimalConverter::ReadJson(nlohmann::json(nullptr), false), std::runtime_error);
  nlohmann::json out;
  // Conversion goes one way only; writing always throws here, even for a default value.
  EXPECT_THROW(DecimalConverter::WriteJson(out, Decimal{}), std::logic_error);
  test::Harness harness;
  EXPECT_TRUE(DecimalConverter::CanConvert(typeid(Decimal)));
  EXPECT_TRUE(DecimalConverter::CanConvert(typeid(std::optional<Decimal>)));
  EXPECT_FALSE(DecimalConverter::CanConvert(typeid(double)));
}

TEST(CurrencyTextTest, Calculator) {
  // The product 1234.5 becomes 1234 and 2.5 becomes 2: the fraction is dropped.
  EXPECT_EQ(Calculator::MultiplyF(BigInteger(1000), 1.2345f), BigInteger(1234));
  EXPECT_EQ(Calculator::MultiplyF(BigInteger(5), 0.5f), BigInteger(2));
  // The result is the power of ten that makes the number whole: 1.5 needs 10 and 1.25 needs 100.
  // It is 0 when there is no fraction, and also for 1.5 when the second argument is 1.
  EXPECT_EQ(Calculator::GetDecimalNumberCount(1.5f, 100), 10);
  EXPECT_EQ(Calculator::GetDecimalNumberCount(1.25f, 100), 100);
  EXPECT_EQ(Calculator::GetDecimalNumberCount(2.0f, 100), 0);
  EXPECT_EQ(Calculator::GetDecimalNumberCount(1.5f, 1), 0);
}

}  // namespace
