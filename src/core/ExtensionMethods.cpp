/*
 * Shortens doubles to digits plus a thousands unit and reads such text back. ToCurrencyString
 * takes the unit's index from the decimal exponent, and ToCurrencyDouble turns a matching unit's
 * index back into an exponent, so both depend on the order of the same table. GroupThousands
 * stands apart and works on digit text alone.
 */
#include "core/ExtensionMethods.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "core/BigNumber.h"
#include "core/NumberText.h"
#include "engine/Log.h"

using Tabrel::QX::NumberText;

namespace {

std::string NumberForLog(double number) {
  if (std::isnan(number)) return "NaN";
  return NumberText::Format(number);
}

}  // namespace

const std::vector<std::string>& ExtensionMethods::CurrencyUnits() {
  return BigNumber::CurrencyUnits();
}

const std::vector<std::string>& ExtensionMethods::SI() {
  static const std::vector<std::string> none;
  return none;
}

std::string ExtensionMethods::ToCurrencyString(double number, CurrencyType currencyType) {
  // Once this and the infinity test are passed, a number has a magnitude of at least 1, so its
  // exponent prints with a '+'. NaN slips through both tests and is caught by the missing '+'.
  if (number > -1 && number < 1) return Zero;
  if (std::isinf(number)) return "Infinity";
  const std::string sign = number < 0 ? "-" : "";
  const double magnitude = std::fabs(number);
  char exponential[64];
  std::snprintf(exponential, sizeof exponential, "%.6E", magnitude);  // 1.234560E+05
  std::string text = exponential;
  size_t plus = text.find('+');
  if (plus == std::string::npos) {
    engine::Log::Warning("Failed - ToCurrencyString(" + NumberForLog(number) + ")");
    return Zero;
  }
  const std::string exponentText = text.substr(plus + 1);
  std::optional<int32_t> exponent = NumberText::ParseInt(exponentText);
  if (!exponent) {
    engine::Log::Warning("Failed - ToCurrencyString(" + NumberForLog(number) +
                         ") : partsSplit[1] = " + exponentText);
    return Zero;
  }
  const int e = *exponent;
  std::string digits;
  size_t unitIndex = 0;
  if (e < 3) {
    digits = std::to_string(static_cast<long long>(std::trunc(magnitude)));
  } else {
    double mantissa = std::stod(text.substr(0, text.find('E')));
    // Puts one to three digits before the point: 12345678 prints as 1.234568E+07, 7 % 3 = 1 gives
    // 12.34568, then "12.35", and 7 / 3 = 2 picks "B".
    mantissa *= std::pow(10.0, e % 3);
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.2f", mantissa);
    digits = fixed;
    for (size_t at; (at = digits.find(".00")) != std::string::npos;) digits.erase(at, 3);
    unitIndex = static_cast<size_t>(e / 3);
  }
  const auto& units = currencyType == CurrencyType::SI ? SI() : CurrencyUnits();
  // The SI table is empty: such a number goes without a unit.
  const std::string unit = unitIndex < units.size() ? units[unitIndex] : "";
  return sign + digits + unit;
}

double ExtensionMethods::ToCurrencyDouble(const std::string& currencyString,
                                          CurrencyType stringType) {
  if (std::optional<double> plain = NumberText::ParseDouble(currencyString, true)) return *plain;
  size_t last = currencyString.find_last_of("0123456789");
  if (last == std::string::npos) throw std::invalid_argument("Failed currency string");
  const std::string numberPart = currencyString.substr(0, last + 1);
  const std::string unit = currencyString.substr(last + 1);
  const auto& units = stringType == CurrencyType::SI ? SI() : CurrencyUnits();
  for (size_t i = 0; i < units.size(); ++i) {
    if (units[i] != unit) continue;
    // "1.50A" was split after its last digit, and "A" is entry 1, so "1.50E+3" is parsed as 1500.
    // Scaling through the text leaves the rounding to the parser; a result too large for a double
    // ends in the throw below.
    std::optional<double> value =
        NumberText::ParseDouble(numberPart + "E+" + std::to_string(3 * i), true);
    if (!value) break;
    return *value;
  }
  throw std::invalid_argument("Failed currency string");
}

std::string ExtensionMethods::GroupThousands(const std::string& digits) {
  bool negative = !digits.empty() && digits[0] == '-';
  std::string plain = negative ? digits.substr(1) : digits;
  std::string out;
  int n = static_cast<int>(plain.size());
  for (int i = 0; i < n; ++i) {
    // Counts from the right: a comma goes in where the digits left are a multiple of three, so
    // 1234567 gets one at i = 1 and i = 4. Without i > 0, 123456 would start with a comma.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += plain[i];
  }
  return negative ? "-" + out : out;
}
