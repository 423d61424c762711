#pragma once

#include <string>
#include <vector>

namespace demodata {

// The columns every sheet must have, in file order ("name:type" joined by
// commas). The game binds columns by position, so a source whose headers drift
// from these would load silently wrong; the converter refuses it instead.
struct SheetSchema {
  std::string tableSet;
  std::string sheet;
  std::string columns;

  // All 53 sheets of the 13 table sets.
  static const std::vector<SheetSchema>& All();
};

}  // namespace demodata
