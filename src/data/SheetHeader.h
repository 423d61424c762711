#pragma once

#include <optional>
#include <string>

namespace Tabrel::QX {

// A column header as loading and the sheet tooling read it: every blank
// removed, then split at ":"; the first piece is the field name and the
// second the type label, further pieces are ignored.
struct SheetHeader {
  std::string name;
  std::string label;

  // Empty when the header has no ":".
  static std::optional<SheetHeader> Split(const std::string& header);
};

}  // namespace Tabrel::QX
