#pragma once

#include <string>

namespace sheets {

// Which names from a workbook may become C++ names in generated code: plain
// identifiers that are not keywords and not reserved to the implementation.
// The generators refuse anything else before they write a line.
class CodeNames {
 public:
  static bool IsIdentifier(const std::string& name);
  // Throws std::runtime_error "<what> "<name>" is not a valid C++ identifier".
  static void Require(const std::string& name, const std::string& what);
};

}  // namespace sheets
