#pragma once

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
//
// The Boost.Multiprecision value lives in the object's own storage and only
// the source file sees Boost, so the many files that use amounts compile fast.
class BigInteger {
 public:
  BigInteger();
  BigInteger(int value);
  BigInteger(long value);
  BigInteger(long long value);
  BigInteger(unsigned long value);
  BigInteger(unsigned long long value);
  BigInteger(const BigInteger& other);
  BigInteger(BigInteger&& other) noexcept;
  BigInteger& operator=(const BigInteger& other);
  BigInteger& operator=(BigInteger&& other) noexcept;
  ~BigInteger();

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

  int Sign() const;
  bool IsZero() const { return Sign() == 0; }

  BigInteger operator-() const;
  BigInteger& operator+=(const BigInteger& o);
  BigInteger& operator-=(const BigInteger& o);
  BigInteger& operator*=(const BigInteger& o);
  // Division and remainder by zero throw std::overflow_error.
  BigInteger& operator/=(const BigInteger& o);
  BigInteger& operator%=(const BigInteger& o);

  friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
  friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
  friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
  friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
  friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }

  friend bool operator==(const BigInteger& a, const BigInteger& b) { return a.Compare(b) == 0; }
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    return a.Compare(b) <=> 0;
  }
  friend bool operator==(const BigInteger& a, int64_t b) { return a.Compare(b) == 0; }
  friend std::strong_ordering operator<=>(const BigInteger& a, int64_t b) {
    return a.Compare(b) <=> 0;
  }
  friend std::ostream& operator<<(std::ostream& out, const BigInteger& v) {
    return out << v.ToString();
  }

 private:
  struct Value;
  // -1, 0 or 1.
  int Compare(const BigInteger& other) const;
  int Compare(int64_t other) const;
  Value& value();
  const Value& value() const;

  alignas(16) unsigned char storage_[32];
};
