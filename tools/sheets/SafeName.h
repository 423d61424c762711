#pragma once

#include <string>

namespace sheets {

// The one rule for names that end up as file or folder names (workbook names
// from a request, table-set and class names from a reply): a single plain
// name that stays in the folder it is joined to.
class SafeName {
 public:
  // True for a name without "/", "\", NUL or control characters that is not
  // empty, "." or "..".
  static bool IsSafe(const std::string& name);
  // Throws std::runtime_error naming what the name is for unless it is safe.
  static void Require(const std::string& name, const std::string& what);
};

}  // namespace sheets
