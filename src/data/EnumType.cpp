/*
 * Converts cell text to an enumeration's 32-bit value and back by searching the member list in
 * order.
 */
#include "data/EnumType.h"

#include <limits>

#include "core/NumberText.h"
#include "data/CellError.h"
#include "data/ReadUtil.h"

namespace Tabrel::QX {

int32_t EnumType::Read(const std::string& text) const {
  // A number is tried first and returned even when no member has that value.
  if (std::optional<int32_t> number = NumberText::ParseInt(text)) return *number;
  std::vector<std::string> names =
      isFlags ? ReadUtil::Split(text, ',') : std::vector<std::string>{text};
  int32_t value = 0;
  for (const std::string& raw : names) {
    std::string name(isFlags ? NumberText::Trim(raw) : std::string_view(raw));
    bool found = false;
    for (const auto& [memberName, memberValue] : members) {
      if (memberName == name) {
        // With members worth 1 and 4, a flag cell naming both gives 1 | 4 = 5; Write finds no
        // member for 5 and returns "5".
        value |= memberValue;
        found = true;
        break;
      }
    }
    if (!found) throw CellError("\"" + name + "\" is not a member of " + EnumName);
  }
  return value;
}

std::string EnumType::Write(int32_t value) const {
  for (const auto& [memberName, memberValue] : members)
    if (memberValue == value) return memberName;
  return std::to_string(value);
}

}  // namespace Tabrel::QX
