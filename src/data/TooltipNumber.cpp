/*
 * Formats floats by way of their seven-digit decimal text. TwoDecimals then counts hundredths in
 * integers, and leaves non-finite and very large values to Plain.
 */
#include "data/TooltipNumber.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

std::string TooltipNumber::TwoDecimals(float value) {
  if (!std::isfinite(value)) return Plain(value);
  // A float carries seven significant digits; round those, not the binary value, so 12.345
  // shows 12.35 as written in the table.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6e", std::fabs(static_cast<double>(value)));
  std::string text = buffer;  // d.dddddde±XX
  int64_t digits = 0;
  for (char c : text.substr(0, 8))
    if (c != '.') digits = digits * 10 + (c - '0');
  // The exponent's sign and digits start at index 9, after eight characters of mantissa and the
  // 'e'.
  int exponent = std::atoi(text.c_str() + 9);
  // value = digits * 10^(exponent - 6); hundredths = value * 100.
  int shift = exponent - 4;
  int64_t hundredths = 0;
  if (shift >= 0) {
    if (shift > 12) return Plain(value);
    hundredths = digits;
    for (int i = 0; i < shift; ++i) hundredths *= 10;
  } else if (shift >= -8) {
    int64_t divisor = 1;
    for (int i = 0; i < -shift; ++i) divisor *= 10;
    // Adding half the divisor rounds halves up: 1.005 gives digits 1005000 and shift -4, so
    // (1005000 + 5000) / 10000 = 101, shown as 1.01.
    hundredths = (digits + divisor / 2) / divisor;
  }
  std::string out = std::to_string(hundredths / 100);
  int fraction = static_cast<int>(hundredths % 100);
  if (fraction != 0) {
    out += '.';
    out += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
  }
  // The digits came from the absolute value, so the sign returns here; -0.001 rounds to 0
  // hundredths and shows "0".
  if (value < 0 && hundredths != 0) out = "-" + out;
  return out;
}

std::string TooltipNumber::Plain(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  std::string out = buffer;
  size_t e = out.find('e');
  if (e != std::string::npos) out[e] = 'E';
  if (out == "-0") out = "0";
  return out;
}
