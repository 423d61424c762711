#pragma once

#include <string>
#include <vector>

namespace sheets {

// One record of a CSV file: its cells and the line on which it starts, so that
// errors found later can still point at the place in the file.
struct CsvRow {
  int line = 0;
  std::vector<std::string> cells;
};

}  // namespace sheets
