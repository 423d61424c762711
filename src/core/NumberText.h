#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tabrel::QX {

// Number parsing and writing for cells, independent of the locale: "." is
// the decimal point. A number may have blanks around it (tab to carriage
// return and space) and a leading sign; anything else makes it fail.
class NumberText {
 public:
  static bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
  static std::string_view Trim(std::string_view text);

  // Integers of the given range; empty when the text is not one or is out of range.
  static std::optional<int64_t> ParseSigned(std::string_view text, int64_t min, int64_t max);
  static std::optional<uint64_t> ParseUnsigned(std::string_view text, uint64_t max);
  static std::optional<int32_t> ParseInt(std::string_view text);

  // Decimal fractions with an optional exponent; with groups, "," may also
  // separate digits of the whole part. Empty when not a finite number of the type.
  static std::optional<double> ParseDouble(std::string_view text, bool groups = false);
  static std::optional<float> ParseFloat(std::string_view text, bool groups = false);

  // The shortest text that reads back to the same value, e.g. 0.25, 1e+20.
  static std::string Format(double value);
  static std::string Format(float value);

  // Why an integer text failed, for messages: "12abc" is not an integer.
  static std::string IntegerError(std::string_view text, const char* rangeName);
};

}  // namespace Tabrel::QX
