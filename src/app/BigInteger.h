#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <compare>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A signed integer of any size: amounts of currency and items, enemy HP and
// the like, which outgrow 64 bits late in the game. Division truncates toward
// zero and the remainder takes the dividend's sign. Saved records keep it as
// the Base64 text of its minimal two's-complement little-endian bytes.
class BigInteger {
 public:
  using Value = boost::multiprecision::cpp_int;

  BigInteger() = default;
  BigInteger(int value) : value_(value) {}
  BigInteger(int64_t value) : value_(value) {}
  BigInteger(long long value) : value_(value) {}
  BigInteger(uint64_t value) : value_(value) {}
  explicit BigInteger(Value value) : value_(std::move(value)) {}

  // Truncates toward zero; NaN and infinities give 0.
  static BigInteger FromDouble(double value);
  // Optional blanks, an optional sign, then digits, then optional blanks.
  // Throws std::invalid_argument on anything else.
  static BigInteger Parse(const std::string& text);
  // The same grammar; false (and 0 in out) instead of throwing.
  static bool TryParse(const std::string& text, BigInteger& out);

  // Minimal two's-complement bytes, least significant first (0 gives {0x00}).
  std::vector<uint8_t> ToByteArray() const;
  // Inverse of ToByteArray; no bytes give 0.
  static BigInteger FromByteArray(const std::vector<uint8_t>& bytes);
  std::string ToBase64() const;
  // Empty when the text is not padded standard Base64; error says why.
  // The empty text gives 0, like no bytes.
  static std::optional<BigInteger> FromBase64(const std::string& text,
                                              std::string* error = nullptr);

  std::string ToString() const;
  double ToDouble() const;
  // a / b as a float, 0 when b is 0; exact enough for gauges and percentages.
  static float Ratio(const BigInteger& a, const BigInteger& b);
  // Throws std::invalid_argument for a negative exponent.
  static BigInteger Pow(const BigInteger& base, int exponent);
  static BigInteger Min(const BigInteger& a, const BigInteger& b);
  static BigInteger Max(const BigInteger& a, const BigInteger& b);
  static BigInteger Abs(const BigInteger& a);

  int Sign() const { return value_.sign(); }
  bool IsZero() const { return value_.is_zero(); }
  const Value& value() const { return value_; }

  BigInteger operator-() const { return BigInteger(Value(-value_)); }
  BigInteger& operator+=(const BigInteger& o) { value_ += o.value_; return *this; }
  BigInteger& operator-=(const BigInteger& o) { value_ -= o.value_; return *this; }
  BigInteger& operator*=(const BigInteger& o) { value_ *= o.value_; return *this; }
  // Division and remainder by zero throw std::overflow_error.
  BigInteger& operator/=(const BigInteger& o);
  BigInteger& operator%=(const BigInteger& o);

  friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
  friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
  friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
  friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
  friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }

  friend bool operator==(const BigInteger& a, const BigInteger& b) { return a.value_ == b.value_; }
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    int c = a.value_.compare(b.value_);
    return c < 0 ? std::strong_ordering::less
                 : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
  }
  friend bool operator==(const BigInteger& a, int64_t b) { return a == BigInteger(b); }
  friend std::strong_ordering operator<=>(const BigInteger& a, int64_t b) {
    return a <=> BigInteger(b);
  }
  friend std::ostream& operator<<(std::ostream& out, const BigInteger& v) {
    return out << v.ToString();
  }

 private:
  Value value_;
};
