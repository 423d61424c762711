#pragma once

#include <string>
#include <vector>

// Short currency text of a double in thousands steps ("1.50A" for 1500, "12.35B" for
// 12345678) and the way back from such a text to a double.
class ExtensionMethods {
 public:
  enum class CurrencyType { Default = 0, SI = 1 };

  static inline const std::string Zero = "0";
  // Entry k names 10^(3k): "", "A" ... "Z", "AA" ... "CX".
  static const std::vector<std::string>& CurrencyUnits();
  // The unit table of the SI kind; it has no entries.
  static const std::vector<std::string>& SI();

  // "0" between -1 and 1, "Infinity" for either infinity; otherwise the sign, the magnitude's
  // leading digits with two decimals (".00" dropped) and the unit. Never fails: a number it
  // cannot format logs a warning and gives "0".
  static std::string ToCurrencyString(double number, CurrencyType currencyType);
  // A plain number, or digits followed by a unit of the table (case-sensitive). Throws
  // std::invalid_argument "Failed currency string" for anything else.
  static double ToCurrencyDouble(const std::string& currencyString, CurrencyType stringType);
  // Decimal digits, with an optional leading "-", grouped by three with commas ("#,##0").
  static std::string GroupThousands(const std::string& digits);
};
