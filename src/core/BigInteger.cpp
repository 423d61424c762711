/*
 * Implements a signed integer of any size by keeping a Boost cpp_int in each object's raw storage.
 * Each constructor builds a Value there, value() is the way to reach it, and the destructor ends
 * its life by hand. Decimal text enters through ParseDecimal, which Parse and TryParse share. The
 * saved form goes through two layers: two's-complement bytes built from MagnitudeBytes, then
 * Base64 around them. The ordering operators in the header all rest on the two Compare overloads
 * here.
 */
#include "core/BigInteger.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <new>
#include <stdexcept>

using CppInt = boost::multiprecision::cpp_int;

// Completes the type the header only declares, which is what keeps cpp_int out of the header.
struct BigInteger::Value {
  CppInt n;
};

namespace {

bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Parses blanks, sign, digits, blanks; false on anything else.
bool ParseDecimal(const std::string& text, CppInt& out) {
  size_t i = 0, end = text.size();
  while (i < end && IsBlank(text[i])) ++i;
  while (end > i && IsBlank(text[end - 1])) --end;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Blank text and a lone sign both end here, because at least one digit is required.
  if (i == end) return false;
  CppInt value = 0;
  // Nine digits at a time keeps long texts from costing a multiply per digit.
  while (i < end) {
    // Nine digits keep chunk at or below 999999999 and scale at or below 1000000000, so both fit
    // 32 bits. The last chunk may be shorter: 1234567890 is read as 123456789, then 0 with scale
    // 10.
    uint32_t chunk = 0, scale = 1;
    for (int k = 0; k < 9 && i < end; ++k, ++i) {
      char c = text[i];
      if (c < '0' || c > '9') return false;
      chunk = chunk * 10 + static_cast<uint32_t>(c - '0');
      scale *= 10;
    }
    value = value * scale + chunk;
  }
  if (negative) value.backend().negate();
  // Written only after the whole text has been accepted, so a failed parse leaves out as it was.
  out = std::move(value);
  return true;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

std::string EncodeBase64(const std::vector<uint8_t>& bytes) {
  std::string out;
  // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // The first byte takes the top 8 of 24 bits, and absent bytes leave zero bits. The single byte
    // 0x01 yields the digits 0 and 16, then two pads: "AQ==".
    uint32_t n = static_cast<uint32_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<uint32_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= bytes[i + 2];
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

// On failure out may already hold the bytes of earlier groups, so callers must go by the result.
// Positions in the error text count from 1.
bool DecodeBase64(const std::string& text, std::vector<uint8_t>& out, std::string& error) {
  if (text.size() % 4 != 0) {
    error = "Base64 text length " + std::to_string(text.size()) + " is not a multiple of 4";
    return false;
  }
  out.clear();
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    int padding = 0;
    uint32_t n = 0;
    for (size_t k = 0; k < 4; ++k) {
      char c = text[i + k];
      int digit = 0;
      // A pad counts only as the third or fourth character of the last group. Its digit stays 0,
      // so n still shifts by six bits and the bytes below keep their places. After one pad only
      // another may follow: "AQ=A" fails at character 4.
      if (c == '=' && last && k >= 2) {
        ++padding;
      } else if (padding > 0 || (digit = Base64Digit(c)) < 0) {
        error = "character " + std::to_string(i + k + 1) + " of the Base64 text is not valid";
        return false;
      }
      n = (n << 6) | static_cast<uint32_t>(digit);
    }
    // Each pad drops one byte from the end of the group, so two pads leave one byte and one pad
    // leaves two.
    out.push_back(static_cast<uint8_t>(n >> 16));
    if (padding < 2) out.push_back(static_cast<uint8_t>(n >> 8));
    if (padding < 1) out.push_back(static_cast<uint8_t>(n));
  }
  return true;
}

// Little-endian bytes of a non-negative value, none for zero.
std::vector<uint8_t> MagnitudeBytes(const CppInt& value) {
  std::vector<uint8_t> bytes;
  // The final false asks for the least significant byte first, so high zero bytes are at the back,
  // where the loop below can strip them.
  export_bits(value, std::back_inserter(bytes), 8, false);
  while (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
  return bytes;
}

// Number of bits of the magnitude; 0 for zero.
size_t BitLength(const CppInt& value) {
  // msb accepts only positive values, so zero returns early and a negative value is negated in a
  // copy. For 5, binary 101, msb is 2 and the result 3.
  if (value.is_zero()) return 0;
  CppInt magnitude = value;
  if (magnitude.sign() < 0) magnitude.backend().negate();
  return msb(magnitude) + 1;
}

}  // namespace

BigInteger::BigInteger() {
  // Checked here because the header cannot know the size of Value. If cpp_int outgrew the storage,
  // the placement new below would write past it.
  static_assert(sizeof(Value) <= sizeof(storage_) && alignof(Value) <= alignof(BigInteger),
                "BigInteger's storage must hold a cpp_int");
  new (storage_) Value{};
}
BigInteger::BigInteger(int v) {
  new (storage_) Value{CppInt(v)};
}
BigInteger::BigInteger(long v) {
  new (storage_) Value{CppInt(v)};
}
BigInteger::BigInteger(long long v) {
  new (storage_) Value{CppInt(v)};
}
BigInteger::BigInteger(unsigned long v) {
  new (storage_) Value{CppInt(v)};
}
BigInteger::BigInteger(unsigned long long v) {
  new (storage_) Value{CppInt(v)};
}
BigInteger::BigInteger(const BigInteger& other) {
  new (storage_) Value(other.value());
}
BigInteger::BigInteger(BigInteger&& other) noexcept {
  // The other object still holds a live Value afterwards, which its own destructor will end.
  new (storage_) Value{std::move(other.value().n)};
}
BigInteger& BigInteger::operator=(const BigInteger& other) {
  value().n = other.value().n;
  return *this;
}
BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
  // Swapping hands this object's old value to the other one, so the source of a move assignment is
  // not left at zero.
  value().n.swap(other.value().n);
  return *this;
}
BigInteger::~BigInteger() {
  // The compiler sees only a byte array and would not destroy the Value itself; without this call,
  // heap memory held by a large cpp_int would leak.
  value().~Value();
}

BigInteger::Value& BigInteger::value() {
  // The address of the byte array is not by itself a pointer to the Value created in it;
  // std::launder makes the access valid.
  return *std::launder(reinterpret_cast<Value*>(storage_));
}
const BigInteger::Value& BigInteger::value() const {
  return *std::launder(reinterpret_cast<const Value*>(storage_));
}

BigInteger BigInteger::FromDouble(double v) {
  BigInteger result;
  if (std::isfinite(v)) result.value().n = CppInt(std::trunc(v));
  return result;
}

BigInteger BigInteger::Parse(const std::string& text) {
  BigInteger result;
  if (!ParseDecimal(text, result.value().n))
    throw std::invalid_argument("\"" + text + "\" is not an integer");
  return result;
}

bool BigInteger::TryParse(const std::string& text, BigInteger& out) {
  CppInt n;
  if (!ParseDecimal(text, n)) {
    // ParseDecimal does not touch its target on failure, so the 0 has to be set here.
    out = BigInteger();
    return false;
  }
  out.value().n = std::move(n);
  return true;
}

std::vector<uint8_t> BigInteger::ToByteArray() const {
  const CppInt& n = value().n;
  if (n.sign() >= 0) {
    // 127 stays {0x7F}, while 128 is 0x80 and becomes {0x80, 0x00}. Zero has no magnitude bytes
    // and gets its single 0x00 from the same test.
    std::vector<uint8_t> bytes = MagnitudeBytes(n);
    // A set top bit would read as negative: add a sign byte.
    if (bytes.empty() || (bytes.back() & 0x80)) bytes.push_back(0x00);
    return bytes;
  }
  // -n - 1 is non-negative; its inverted bytes are n in two's complement.
  CppInt complement = n + 1;
  complement.backend().negate();
  std::vector<uint8_t> bytes = MagnitudeBytes(complement);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(~b);
  // The top bit must be set for the bytes to read as negative. For -128 the complement 127 inverts
  // to {0x80}, which is enough; for -129 it is 128, which inverts to 0x7F and needs the extra
  // 0xFF. For -1 there are no bytes, so this adds the only one.
  if (bytes.empty() || !(bytes.back() & 0x80)) bytes.push_back(0xFF);
  return bytes;
}

BigInteger BigInteger::FromByteArray(const std::vector<uint8_t>& bytes) {
  BigInteger result;
  if (bytes.empty()) return result;
  CppInt& n = result.value().n;
  // The bytes are stored lowest first, so the reversed range supplies them highest first, as the
  // final true states.
  import_bits(n, bytes.rbegin(), bytes.rend(), 8, true);
  // A set top bit means the unsigned reading is too large by 2 to the number of bits: {0x80} reads
  // as 128, and 128 - 256 = -128.
  if (bytes.back() & 0x80) n -= CppInt(1) << (8 * bytes.size());
  return result;
}

std::string BigInteger::ToBase64() const {
  return EncodeBase64(ToByteArray());
}

std::optional<BigInteger> BigInteger::FromBase64(const std::string& text, std::string* error) {
  std::vector<uint8_t> bytes;
  std::string why;
  if (!DecodeBase64(text, bytes, why)) {
    // The caller's text is written only on failure, and a null pointer means no reason is wanted.
    if (error) *error = why;
    return std::nullopt;
  }
  return FromByteArray(bytes);
}

std::string BigInteger::ToString() const {
  return value().n.str();
}

double BigInteger::ToDouble() const {
  return value().n.convert_to<double>();
}

float BigInteger::Ratio(const BigInteger& a, const BigInteger& b) {
  if (b.IsZero()) return 0.0f;
  // Scale both down together so that neither overflows a double.
  size_t bits = std::max(BitLength(a.value().n), BitLength(b.value().n));
  if (bits <= 1000) return static_cast<float>(a.ToDouble() / b.ToDouble());
  // Dropping the same number of low bits from both nearly keeps the quotient. At 3000 bits the
  // shift is 2000, which leaves about 1000 bits, within a double's range of just under 2^1024.
  unsigned shift = static_cast<unsigned>(bits - 1000);
  CppInt x = a.value().n >> shift, y = b.value().n >> shift;
  if (y.is_zero()) return 0.0f;
  return static_cast<float>(x.convert_to<double>() / y.convert_to<double>());
}

BigInteger BigInteger::Pow(const BigInteger& base, int exponent) {
  // Must come before the cast, which would turn -1 into a huge unsigned exponent.
  if (exponent < 0) throw std::invalid_argument("negative exponent");
  BigInteger result;
  result.value().n = pow(base.value().n, static_cast<unsigned>(exponent));
  return result;
}

BigInteger BigInteger::Min(const BigInteger& a, const BigInteger& b) {
  return b < a ? b : a;
}
BigInteger BigInteger::Max(const BigInteger& a, const BigInteger& b) {
  return b > a ? b : a;
}
BigInteger BigInteger::Abs(const BigInteger& a) {
  return a.Sign() < 0 ? -a : a;
}

int BigInteger::Sign() const {
  return value().n.sign();
}

BigInteger BigInteger::operator-() const {
  BigInteger result(*this);
  result.value().n.backend().negate();
  return result;
}

BigInteger& BigInteger::operator+=(const BigInteger& o) {
  value().n += o.value().n;
  return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& o) {
  value().n -= o.value().n;
  return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& o) {
  value().n *= o.value().n;
  return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& o) {
  // Tested before the value is touched, so a failed division leaves it unchanged.
  if (o.IsZero()) throw std::overflow_error("division by zero");
  value().n /= o.value().n;
  return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& o) {
  if (o.IsZero()) throw std::overflow_error("division by zero");
  value().n %= o.value().n;
  return *this;
}

int BigInteger::Compare(const BigInteger& other) const {
  int c = value().n.compare(other.value().n);
  // Reduces whatever sign compare returns to exactly -1, 0 or 1: for c = 5 this is 1 - 0.
  return (c > 0) - (c < 0);
}

int BigInteger::Compare(int64_t other) const {
  int c = value().n.compare(CppInt(other));
  return (c > 0) - (c < 0);
}
