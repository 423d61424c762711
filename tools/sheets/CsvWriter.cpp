#include "CsvWriter.h"

namespace sheets {

std::string CsvWriter::Cell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvWriter::Row(const std::vector<std::string>& cells) {
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i) line += ',';
    line += Cell(cells[i]);
  }
  // A record of one empty cell would read back as an empty line, which the reader skips.
  if (cells.size() == 1 && cells[0].empty()) line = "\"\"";
  return line + "\n";
}

std::string CsvWriter::Text(const std::vector<std::vector<std::string>>& rows) {
  std::string text;
  for (const auto& row : rows) text += Row(row);
  return text;
}

}  // namespace sheets
