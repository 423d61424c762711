#pragma once

#include <string>
#include <vector>

namespace sheets {

// Writes rows as CSV text that CsvReader reads back cell for cell: a cell is
// quoted only when it holds a comma, a quote or a line break, quotes inside
// it are doubled, and every record ends with a line feed.
class CsvWriter {
 public:
  static std::string Cell(const std::string& text);
  static std::string Row(const std::vector<std::string>& cells);
  static std::string Text(const std::vector<std::vector<std::string>>& rows);
};

}  // namespace sheets
