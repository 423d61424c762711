#include "data/SheetHeader.h"

namespace Tabrel::QX {

// Takes a header apart by its first two colons: "hp: int:note" becomes "hp:int:note" with colons
// at 2 and 6, so the label is the 3 characters from 3, "int".
std::optional<SheetHeader> SheetHeader::Split(const std::string& header) {
  std::string compact;
  for (char c : header)
    if (c != ' ') compact += c;
  size_t colon = compact.find(':');
  if (colon == std::string::npos) return std::nullopt;
  size_t next = compact.find(':', colon + 1);
  SheetHeader split;
  split.name = compact.substr(0, colon);
  split.label =
      compact.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
  return split;
}

}  // namespace Tabrel::QX
