#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tabrel::QX {

// Splits bracketed cell texts into their pieces.
class ReadUtil {
 public:
  // "[a,b]" gives a and b; pieces are kept as they are, empty and blank ones
  // included ("[]" gives one empty piece). Empty when the text is empty or
  // does not start with "[" and end with "]".
  static std::optional<std::vector<std::string>> GetBracketValueToArray(const std::string& text);
  // The same with "(" and ")".
  static std::optional<std::vector<std::string>> GetParenthesisValueToArray(
      const std::string& text);
  // Splits at every separator, keeping empty pieces.
  static std::vector<std::string> Split(const std::string& text, char separator);
};

}  // namespace Tabrel::QX
