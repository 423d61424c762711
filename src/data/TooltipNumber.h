#pragma once

#include <string>

// The two number forms of skill tooltips: "0.##" (at most two decimals, halves rounded away
// from zero, no trailing zeros) and the plain form (whole numbers as they are, floats in the
// general form with up to seven significant digits).
class TooltipNumber {
 public:
  static std::string TwoDecimals(float value);
  static std::string Plain(float value);
  static std::string Plain(int value) { return std::to_string(value); }
};
