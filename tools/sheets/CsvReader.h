#pragma once

#include <string>
#include <vector>

#include "CsvRow.h"

namespace sheets {

// Reads CSV text (RFC 4180: cells separated by commas, quoted cells may hold
// commas, line breaks and doubled quotes) into rows. Lines may end in LF or
// CRLF; empty lines are skipped, so a file may end with a blank line. Errors
// throw std::runtime_error naming the file and line.
class CsvReader {
 public:
  static std::vector<CsvRow> Parse(const std::string& text, const std::string& fileName);
  static std::vector<CsvRow> ReadFile(const std::string& path);
};

}  // namespace sheets
