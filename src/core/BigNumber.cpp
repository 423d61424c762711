/*
 * Turns big integers into short display text and scales or divides them through fixed-point
 * integers. The myriad forms all pass through Myriad, which works on decimal digits and takes the
 * unit naming as a function pointer. The thousands form has its own code and the longer
 * CurrencyUnits table. Scaling and GetFloat both use a factor of 100000, which gives five
 * decimals.
 */
#include "core/BigNumber.h"

#include <string>

namespace {

std::string Letter(int k) {
  return std::string(1, static_cast<char>('A' + k));
}

}  // namespace

const std::vector<std::string>& BigNumber::DivideUnitEnString() {
  // Built once on the first call and shared afterwards. Entry 0 is empty because numbers below the
  // first unit carry no letter.
  static const std::vector<std::string> units = [] {
    std::vector<std::string> list{""};
    for (int k = 1; k <= 15; ++k) list.push_back(Letter(k - 1));
    return list;
  }();
  return units;
}

const std::vector<std::string>& BigNumber::CurrencyUnits() {
  static const std::vector<std::string> units = [] {
    std::vector<std::string> list{""};
    for (int i = 1; i <= 26; ++i) list.push_back(Letter(i - 1));
    // Two-letter names count in base 26: 27 gives AA, 53 gives BA, and 102 gives 75 = 2 * 26 + 23,
    // so CX.
    for (int i = 27; i <= 102; ++i) list.push_back(Letter((i - 27) / 26) + Letter((i - 27) % 26));
    return list;
  }();
  return units;
}

std::string BigNumber::GetDivideString(int cu) {
  const auto& units = DivideUnitEnString();
  if (cu < 0 || cu >= static_cast<int>(units.size())) return "!";
  return units[static_cast<size_t>(cu)];
}

std::string BigNumber::GetDivideNormalString(int cu) {
  if (cu == 0) return " ";
  if (cu < 0 || cu > 15) return "!";
  return Letter(cu - 1);  // the value name of DivideUnit cu
}

// Keeps the top group of one to four digits and the four after it. 100050000 has nine digits, so
// head is 1 and 10005 remains; the second group loses three zeros and the result is 1B5A.
std::string BigNumber::Myriad(const std::string& str, std::string (*unit)(int)) {
  std::string digits;
  for (char c : str)
    if (c != ',') digits += c;
  std::string sign;
  if (!digits.empty() && digits[0] == '-') {
    sign = "-";
    digits.erase(0, 1);
  }
  if (digits.empty()) return "0";
  const size_t n = digits.size();
  if (n < 5) return sign + digits;
  const size_t head = n % 4 == 0 ? 4 : n % 4;
  if (n > 8) digits.resize(head + 4);
  // The second group: its leading zeros go, and an all-zero group goes whole.
  const size_t group = digits.size() - 4;
  size_t zeros = 0;
  if (digits[group] == '0') {
    zeros = digits[group + 1] != '0'   ? 1
            : digits[group + 2] != '0' ? 2
            : digits[group + 3] != '0' ? 3
                                       : 4;
  }
  digits.erase(group, zeros);
  // At least five digits remain here, so u is 1 or more, and u - 1 is 1 or more when n exceeds 8.
  // The unit functions are therefore never asked for index 0.
  const int u = static_cast<int>((n - 1) / 4);
  // The lower unit is appended before the upper one is inserted at head, and is left out when its
  // group was all zeros.
  if (n > 8 && zeros <= 3) digits += unit(u - 1);
  digits.insert(head, unit(u));
  return sign + digits;
}

std::string BigNumber::GetBigIntegerStringForKorean(const BigInteger& bi) {
  if (bi.IsZero()) return "0";
  return Myriad(bi.ToString(), &GetDivideString);
}

std::string BigNumber::GetBigIntegerStringForKorean(const std::string& str) {
  return Myriad(str, &GetDivideString);
}

std::string BigNumber::GetBigIntegerStringForNormal(const std::string& str) {
  return Myriad(str, &GetDivideNormalString);
}

std::string BigNumber::GetBigIntegerString(const BigInteger& bi) {
  if (bi.IsZero()) return "0";
  std::string digits = BigInteger::Abs(bi).ToString();
  const std::string sign = bi.Sign() < 0 ? "-" : "";
  const size_t n = digits.size();
  // Up to three digits need neither a unit nor a point.
  if (n <= 3) return sign + digits;
  digits.resize(3);
  const size_t index = (n - 1) / 3;
  const auto& units = CurrencyUnits();
  digits += index < units.size() ? units[index] : "!";
  // The point goes after the leading one or two digits: 12345 becomes 123A, then 12.3A. With n
  // divisible by 3 all three digits are whole units and no point is needed.
  if (n % 3 == 2) digits.insert(2, ".");
  if (n % 3 == 1) digits.insert(1, ".");
  return sign + digits;
}

BigInteger BigNumber::Scale(const BigInteger& bi, float factor) {
  // Multiplying before dividing keeps the fraction: 7 scaled by 1.5 is 7 * 150000 / 100000 = 10. A
  // factor that is not finite becomes 0, and so does the result.
  BigInteger k = BigInteger::FromDouble(static_cast<double>(factor * 100000.0f));
  return bi * k / BigInteger(100000);
}

BigInteger BigNumber::MultiplyWithFloat(const BigInteger& bi, float f) {
  return Scale(bi, f);
}

BigInteger BigNumber::MultiplyWithFloat(const BigInteger& bi, float f1, float f2) {
  return Scale(bi, f1 * f2);
}

BigInteger BigNumber::MultiplyWithFloat(const BigInteger& bi, float f1, float f2, float f3) {
  return Scale(bi, f1 * f2 * f3);
}

float BigNumber::GetFloat(const BigInteger& a, const BigInteger& b) {
  if (b.IsZero()) return 0;
  // The integer division truncates at the fifth decimal: 1 / 3 becomes 33333, then about 0.33333.
  BigInteger ratio = a * BigInteger(100000) / b;
  return static_cast<float>(ratio.ToDouble()) * 0.00001f;
}
