#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Tabrel::QX {
namespace {

// Splits off the sign; returns the digits (empty if none or any non-digit).
bool SplitSign(std::string_view& text, bool& negative) {
  text = NumberText::Trim(text);
  negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The usual cell, decided without the general rules: an optional "-" and at
// most 18 digits, which cannot overflow 64 bits. False for anything else,
// which the general rules then decide.
bool PlainInteger(std::string_view text, bool& negative, uint64_t& magnitude) {
  negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty() || text.size() > 18) return false;
  magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
  }
  return true;
}

// The usual float cell: an optional "-", digits and optionally "." and
// digits, at most 15 characters, so its value is far from any range limit.
bool PlainDecimal(std::string_view text) {
  if (text.empty() || text.size() > 15) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  size_t whole = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == whole) return false;
  if (i == text.size()) return true;
  if (text[i] != '.') return false;
  size_t fraction = ++i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  return i == text.size() && i > fraction;
}

// Magnitude of a digit string; empty on overflow of 64 bits.
std::optional<uint64_t> Magnitude(std::string_view digits) {
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// The sign and magnitude of an integer text: plain digits the quick way, anything else by the
// general rules; empty when it is no integer or overflows 64 bits.
std::optional<uint64_t> SignedMagnitude(std::string_view text, bool& negative) {
  uint64_t plain = 0;
  if (PlainInteger(text, negative, plain)) return plain;
  if (!SplitSign(text, negative)) return std::nullopt;
  return Magnitude(text);
}

// Checks the float grammar and returns the text without sign, blanks and
// group separators, ready for from_chars; decimalExponent estimates the
// power of ten of the value, to tell underflow from overflow.
bool CleanFloat(std::string_view text, bool groups, std::string& clean, bool& negative,
                long& decimalExponent) {
  text = NumberText::Trim(text);
  negative = false;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  clean.clear();
  long wholeDigits = 0;
  bool leading = true;
  int digits = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      clean += c;
      ++digits;
      if (c != '0') leading = false;
      if (!leading) ++wholeDigits;
    } else if (c == ',' && groups && digits > 0) {
      continue;
    } else {
      break;
    }
  }
  long fractionZeros = 0;
  if (i < text.size() && text[i] == '.') {
    clean += '.';
    ++i;
    bool counting = wholeDigits == 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      clean += text[i];
      ++digits;
      if (counting && text[i] == '0')
        ++fractionZeros;
      else
        counting = false;
    }
  }
  if (digits == 0) return false;
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    clean += 'e';
    ++i;
    bool expNegative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      expNegative = text[i] == '-';
      clean += text[i++];
    }
    size_t start = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      clean += text[i];
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (i == start) return false;
    if (expNegative) exponent = -exponent;
  }
  if (i != text.size()) return false;
  decimalExponent = (wholeDigits > 0 ? wholeDigits : -fractionZeros) + exponent;
  return true;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text, bool groups) {
  if (PlainDecimal(text)) {
    T value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }
  std::string clean;
  bool negative = false;
  long decimalExponent = 0;
  if (!CleanFloat(text, groups, clean, negative, decimalExponent)) return std::nullopt;
  T value = 0;
  auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (ec == std::errc::result_out_of_range) {
    if (decimalExponent > 0) return std::nullopt;  // too large for the type
    value = 0;                                     // too small: rounds to zero
  } else if (ec != std::errc() || end != clean.data() + clean.size()) {
    return std::nullopt;
  }
  if (!std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

template <class T>
std::string FormatFloating(T value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

}  // namespace

std::string_view NumberText::Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<int64_t> NumberText::ParseSigned(std::string_view text, int64_t min, int64_t max) {
  bool negative = false;
  std::optional<uint64_t> magnitude = SignedMagnitude(text, negative);
  if (!magnitude) return std::nullopt;
  if (negative) {
    if (*magnitude > static_cast<uint64_t>(-(min + 1)) + 1) return std::nullopt;
    return static_cast<int64_t>(0 - *magnitude);
  }
  if (*magnitude > static_cast<uint64_t>(max)) return std::nullopt;
  return static_cast<int64_t>(*magnitude);
}

std::optional<uint64_t> NumberText::ParseUnsigned(std::string_view text, uint64_t max) {
  bool negative = false;
  std::optional<uint64_t> magnitude = SignedMagnitude(text, negative);
  if (!magnitude) return std::nullopt;
  // "-0" is zero; any other negative is out of range.
  if (negative && *magnitude != 0) return std::nullopt;
  if (*magnitude > max) return std::nullopt;
  return magnitude;
}

std::optional<int32_t> NumberText::ParseInt(std::string_view text) {
  std::optional<int64_t> value =
      ParseSigned(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  if (!value) return std::nullopt;
  return static_cast<int32_t>(*value);
}

std::optional<double> NumberText::ParseDouble(std::string_view text, bool groups) {
  return ParseFloating<double>(text, groups);
}

std::optional<float> NumberText::ParseFloat(std::string_view text, bool groups) {
  return ParseFloating<float>(text, groups);
}

std::string NumberText::Format(double value) {
  return FormatFloating(value);
}
std::string NumberText::Format(float value) {
  return FormatFloating(value);
}

std::string NumberText::IntegerError(std::string_view text, const char* rangeName) {
  bool negative = false;
  std::string quoted = "\"" + std::string(text) + "\"";
  std::string_view digits = text;
  if (SplitSign(digits, negative)) return quoted + " is out of the " + rangeName + " range";
  return quoted + " is not an integer";
}

}  // namespace Tabrel::QX
