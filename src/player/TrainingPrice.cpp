#include "player/TrainingPrice.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/DatabaseTraining/TrainingData.h"

namespace {

// Values are kept as integers scaled by 10^kScale; 7 significant digits of a
// float power and the half of P need no more below 10^-20.
constexpr int kScale = 20;

BigInteger Pow10(int n) {
  BigInteger value(1);
  for (int i = 0; i < n; ++i) value *= BigInteger(10);
  return value;
}

// m^e in single precision, rounded to 7 significant digits, scaled.
BigInteger ScaledFloatPower(float m, int e) {
  float power = std::pow(m, static_cast<float>(e));
  char text[64];
  std::snprintf(text, sizeof text, "%.6e", static_cast<double>(power));
  // d.dddddde[+-]x: seven digits, then the exponent.
  std::string s(text);
  size_t ePos = s.find('e');
  std::string digits;
  for (size_t i = 0; i < ePos; ++i)
    if (s[i] >= '0' && s[i] <= '9') digits += s[i];
  bool negative = s[0] == '-';
  int exponent = std::atoi(s.c_str() + ePos + 1);
  // value = digits x 10^(exponent - 6)
  int shift = kScale + exponent - 6;
  BigInteger value = BigInteger::Parse(digits);
  if (shift >= 0)
    value *= Pow10(shift);
  else
    value /= Pow10(-shift);
  return negative ? -value : value;
}

// P(k), scaled.
BigInteger ScaledP(int basicPrice, float m, int k) {
  BigInteger b(basicPrice);
  BigInteger triangle = b * BigInteger(k) * BigInteger(k - 1) * Pow10(kScale) / BigInteger(2);
  return triangle + b * ScaledFloatPower(m, k - 1);
}

BigInteger Trunc(const BigInteger& scaled) {
  return scaled / Pow10(kScale);
}

}  // namespace

BigInteger TrainingPrice::GetLevelupPrice(const DatabaseTraining::TrainingData& row, int n) {
  return GetLevelupPrice(row.basic_price, row.levelup_price_multiplier,
                         row.levelup_price_increase_max_level, n);
}

BigInteger TrainingPrice::GetLevelupPrice(int basicPrice, float multiplier, int growingMaxLevel,
                                          int n) {
  if (n < 1) return BigInteger(0);
  if (n <= growingMaxLevel || growingMaxLevel < 1) return Trunc(ScaledP(basicPrice, multiplier, n));
  BigInteger last = ScaledP(basicPrice, multiplier, growingMaxLevel);
  BigInteger step = Trunc(last) - Trunc(ScaledP(basicPrice, multiplier, growingMaxLevel - 1));
  return Trunc(last + BigInteger(n - growingMaxLevel) * step * Pow10(kScale));
}
