/*
 * Pins down the arbitrary-size integer: its byte and base64 forms, its conversions from text and
 * double, its arithmetic, and its copy and move behaviour. A table of fixed byte strings anchors
 * the encoding to known values, and a round-trip sweep then carries the check past 64 bits. Many
 * expected values are built with Parse, Pow or ToString, so a change in one of those can fail
 * several tests at once.
 */
#include "core/BigInteger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Writes the bytes in array order, high nibble first within each byte. The least significant byte
// therefore stands leftmost: 256 is the array 00 01 and reads "0001".
std::string Hex(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string text;
  for (uint8_t b : bytes) {
    text += digits[b >> 4];
    text += digits[b & 15];
  }
  return text;
}

BigInteger Big(const std::string& text) {
  return BigInteger::Parse(text);
}

struct BytesCase {
  const char* value;
  const char* hex;
  const char* base64;
};

// Expected bytes are those of .NET's BigInteger.ToByteArray: minimal two's
// complement, least significant byte first.
const BytesCase kBytesCases[] = {
    {"0", "00", "AA=="},
    {"1", "01", "AQ=="},
    {"127", "7f", "fw=="},
    {"128", "8000", "gAA="},
    {"255", "ff00", "/wA="},
    {"256", "0001", "AAE="},
    {"-1", "ff", "/w=="},
    {"-128", "80", "gA=="},
    {"-129", "7fff", "f/8="},
    {"-256", "00ff", "AP8="},
    {"32767", "ff7f", "/38="},
    {"-32768", "0080", "AIA="},
    {"2147483647", "ffffff7f", "////fw=="},
    {"-2147483648", "00000080", "AAAAgA=="},
    {"9223372036854775807", "ffffffffffffff7f", "/////////38="},
    {"9223372036854775808", "000000000000008000", "AAAAAAAAAIAA"},
    {"-9223372036854775808", "0000000000000080", "AAAAAAAAAIA="},
    {"18446744073709551616", "000000000000000001", "AAAAAAAAAAAB"},
    {"-18446744073709551616", "0000000000000000ff", "AAAAAAAAAAD/"},
    {"1000000000000000000000000000000", "00000040eaed7446d09c2c9f0c", "AAAAQOrtdEbQnCyfDA=="},
    {"-1000000000000000000000000000000", "000000c015128bb92f63d360f3", "AAAAwBUSi7kvY9Ng8w=="},
};

// Checks each row in both directions, so an encoder and decoder that share the same mistake still
// fail against the fixed text. The sign bit decides the length: 128 needs 80 00, because 80 alone
// is -128.
TEST(BigIntegerTest, BytesAndBase64MatchTheTwoComplementForm) {
  for (const BytesCase& c : kBytesCases) {
    BigInteger value = Big(c.value);
    EXPECT_EQ(Hex(value.ToByteArray()), c.hex) << c.value;
    EXPECT_EQ(value.ToBase64(), c.base64) << c.value;
    EXPECT_EQ(BigInteger::FromByteArray(value.ToByteArray()), value) << c.value;
    std::optional<BigInteger> back = BigInteger::FromBase64(c.base64);
    ASSERT_TRUE(back.has_value()) << c.base64;
    EXPECT_EQ(*back, value) << c.base64;
  }
}

// Takes the six values around plus and minus each power of two up to 2^200, where the byte count
// or the sign byte changes. With 8 bits, for instance, 255 and 256 are ff 00 and 00 01.
TEST(BigIntegerTest, BytesRoundTripAroundEveryByteBoundary) {
  for (int bits = 0; bits <= 200; ++bits) {
    BigInteger power = BigInteger::Pow(2, bits);
    for (const BigInteger& v : {power, power - 1, power + 1, -power, -power - 1, -power + 1}) {
      std::vector<uint8_t> bytes = v.ToByteArray();
      EXPECT_EQ(BigInteger::FromByteArray(bytes), v) << v;
      // Minimal: dropping the top byte would change the value.
      if (bytes.size() > 1) {
        // For 128 the bytes are 80 00, and without the top byte 80 reads as -128. Single-byte
        // values are left out because the empty array reads as 0, which would equal v when v is 0.
        std::vector<uint8_t> shorter(bytes.begin(), bytes.end() - 1);
        EXPECT_NE(BigInteger::FromByteArray(shorter), v) << v;
      }
      // FromBase64 returns an optional, and an empty one never equals a value, so a refused text
      // fails here too.
      EXPECT_EQ(BigInteger::FromBase64(v.ToBase64()), v) << v;
    }
  }
}

// Covers wrong lengths, misplaced or excess padding, inner blanks, a trailing line break and a
// character outside the standard alphabet. A refusal has to fill the error text as well as return
// no value.
TEST(BigIntegerTest, MalformedBase64IsRefusedWithAReason) {
  for (const char* text : {"A", "AA=", "AA=A", "!!!!",
                           "A===", "====", "AAAA====", "QQ==QQ==", "AA AA", "AA==\n", "gAA-"}) {
    std::string error;
    EXPECT_FALSE(BigInteger::FromBase64(text, &error).has_value()) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  // Empty input is not malformed: no text means no bytes, and no bytes mean zero.
  EXPECT_EQ(BigInteger::FromBase64(""), BigInteger(0));
  EXPECT_EQ(BigInteger::FromByteArray({}), BigInteger(0));
}

// Blanks, tabs and line breaks are allowed around the number but not inside it, and a sign must
// touch the first digit: " 12 " is 12 while "- 5" is refused.
TEST(BigIntegerTest, StrictParseTakesBlanksSignAndDigitsOnly) {
  struct Case {
    const char* text;
    const char* value;  // null: refused
  };
  const Case cases[] = {
      {"0", "0"},
      {"42", "42"},
      {"-7", "-7"},
      {"+5", "5"},
      {" 12 ", "12"},
      {"\t-3\n", "-3"},
      {"-0", "0"},
      {"007", "7"},
      {"", nullptr},
      {" ", nullptr},
      {"-", nullptr},
      {"+", nullptr},
      {"1 2", nullptr},
      {"12abc", nullptr},
      {"0x10", nullptr},
      {"1e3", nullptr},
      {"1.0", nullptr},
      {"- 5", nullptr},
      {"--5", nullptr},
      {"1,000", nullptr},
      {"123456789012345678901234567890123", "123456789012345678901234567890123"},
  };
  for (const Case& c : cases) {
    // Starts at a value that no case expects, so the check for 0 after a refusal proves that
    // TryParse overwrote it rather than left it alone.
    BigInteger out = 99;
    bool ok = BigInteger::TryParse(c.text, out);
    EXPECT_EQ(ok, c.value != nullptr) << '"' << c.text << '"';
    if (c.value) {
      EXPECT_EQ(out.ToString(), c.value);
      EXPECT_EQ(BigInteger::Parse(c.text).ToString(), c.value);
    } else {
      EXPECT_EQ(out, BigInteger(0)) << "lenient parse gives 0 for " << c.text;
      EXPECT_THROW(BigInteger::Parse(c.text), std::invalid_argument) << c.text;
    }
  }
}

// The remainder takes the sign of the dividend, which keeps quotient * b + remainder equal to a:
// for -7 and 2 that is -3 * 2 - 1 = -7.
TEST(BigIntegerTest, DivisionTruncatesTowardZero) {
  struct Case {
    int64_t a, b, quotient, remainder;
  };
  for (const Case& c : {Case{7, 2, 3, 1}, Case{-7, 2, -3, -1}, Case{7, -2, -3, 1},
                        Case{-7, -2, 3, -1}, Case{6, 3, 2, 0}, Case{0, 5, 0, 0}}) {
    EXPECT_EQ(BigInteger(c.a) / BigInteger(c.b), c.quotient) << c.a << "/" << c.b;
    EXPECT_EQ(BigInteger(c.a) % BigInteger(c.b), c.remainder) << c.a << "%" << c.b;
  }
  EXPECT_THROW(BigInteger(1) / BigInteger(0), std::overflow_error);
  EXPECT_THROW(BigInteger(1) % BigInteger(0), std::overflow_error);
}

TEST(BigIntegerTest, ArithmeticAndComparison) {
  BigInteger a = Big("1000000000000000000000");  // 10^21
  BigInteger b = 3;
  EXPECT_EQ((a + b).ToString(), "1000000000000000000003");
  EXPECT_EQ((a - b).ToString(), "999999999999999999997");
  EXPECT_EQ((a * b).ToString(), "3000000000000000000000");
  EXPECT_EQ((a / b).ToString(), "333333333333333333333");
  EXPECT_EQ((a % b).ToString(), "1");
  EXPECT_EQ((-a).ToString(), "-1000000000000000000000");
  BigInteger c = 10;
  c += 5;
  c -= 1;
  c *= 3;
  c /= 4;
  c %= 7;
  EXPECT_EQ(c, 3);  // ((10 + 5 - 1) * 3) / 4 = 10, 10 % 7 = 3
  EXPECT_TRUE(a > b);
  EXPECT_TRUE(b < 4);
  EXPECT_TRUE(b == 3);
  EXPECT_TRUE(4 > b);
  // 2^64 does not fit in 64 bits, so the comparison has to widen the plain integer instead of
  // narrowing the big one.
  EXPECT_TRUE(BigInteger::Pow(2, 64) > std::numeric_limits<int64_t>::max());
  EXPECT_TRUE(-BigInteger::Pow(2, 64) < std::numeric_limits<int64_t>::min());
  // The magnitude of this minimum is one above the int64 maximum, so negating it in 64 bits would
  // overflow on the way to the text.
  EXPECT_EQ(BigInteger(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
  EXPECT_EQ(BigInteger::Pow(10, 30), Big("1000000000000000000000000000000"));
  EXPECT_EQ(BigInteger::Pow(-2, 3), -8);
  EXPECT_EQ(BigInteger::Pow(7, 0), 1);
  EXPECT_THROW(BigInteger::Pow(2, -1), std::invalid_argument);
  EXPECT_EQ(BigInteger::Min(a, b), b);
  EXPECT_EQ(BigInteger::Max(a, b), a);
  EXPECT_EQ(BigInteger::Abs(-a), a);
  EXPECT_EQ(BigInteger::Abs(b), b);
  EXPECT_EQ(BigInteger(-5).Sign(), -1);
  EXPECT_TRUE(BigInteger().IsZero());
}

// NaN and both infinities give 0 without an exception, so a caller cannot tell them from a true
// zero by the result.
TEST(BigIntegerTest, FromDoubleTruncatesAndRefusesNonNumbersQuietly) {
  struct Case {
    double value;
    const char* expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (const Case& c : {Case{1.9, "1"}, Case{-1.9, "-1"}, Case{0.4, "0"}, Case{-0.4, "0"},
                        Case{1e20, "100000000000000000000"}, Case{-2.5e15, "-2500000000000000"},
                        Case{std::nan(""), "0"}, Case{inf, "0"}, Case{-inf, "0"}}) {
    EXPECT_EQ(BigInteger::FromDouble(c.value).ToString(), c.expected) << c.value;
  }
  // A double this large is a whole number, so truncation drops nothing and the way back must be
  // exact, not just close.
  EXPECT_EQ(BigInteger::FromDouble(1e300).ToDouble(), 1e300);
  EXPECT_DOUBLE_EQ(Big("-12345678901234567890").ToDouble(), -12345678901234567890.0);
}

TEST(BigIntegerTest, RatioIsAFloatAndZeroForAZeroDivisor) {
  EXPECT_FLOAT_EQ(BigInteger::Ratio(1, 3), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(BigInteger::Ratio(-1, 4), -0.25f);
  EXPECT_EQ(BigInteger::Ratio(5, 0), 0.0f);
  EXPECT_EQ(BigInteger::Ratio(0, 7), 0.0f);
  BigInteger huge = BigInteger::Pow(10, 400);  // beyond the range of a double
  // Converting each operand to double first would give infinity over infinity, which is NaN; the
  // ratio must come out of the big values themselves. The last case, 1 over 10^400, is too small
  // for a float and ends as 0.
  EXPECT_FLOAT_EQ(BigInteger::Ratio(huge, BigInteger::Pow(10, 399)), 10.0f);
  EXPECT_FLOAT_EQ(BigInteger::Ratio(huge, huge * 2), 0.5f);
  EXPECT_FLOAT_EQ(BigInteger::Ratio(1, huge), 0.0f);
}

TEST(BigIntegerTest, CopiesAreIndependentAndMovedFromValuesStayUsable) {
  BigInteger a = BigInteger::Pow(10, 40);
  BigInteger b = a;
  // Changing the copy must leave the source at 10^40, which shows that the two do not share
  // changeable digits.
  b += 1;
  EXPECT_EQ(a, BigInteger::Pow(10, 40));
  BigInteger c = std::move(b);
  EXPECT_EQ(c, BigInteger::Pow(10, 40) + 1);
  b = 5;  // a moved-from value can be assigned again
  EXPECT_EQ(b, 5);
  std::vector<BigInteger> many(100, a);
  // Inserting at the front makes the vector move or copy the hundred values already there, so both
  // operations are exercised on live elements.
  many.insert(many.begin(), c);
  EXPECT_EQ(many.front(), c);
  EXPECT_EQ(many.back(), a);
  const BigInteger& self = a;  // assigned to itself, through a name clang does not flag
  // An assignment that released its own digits before reading the source would lose the value
  // here.
  a = self;
  EXPECT_EQ(a, BigInteger::Pow(10, 40));
}

}  // namespace
