#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sheets {

// The comments the row-class generator writes into the classes it makes, and
// the order in which the table registry lists the tables (the order the table
// manager loads them). They live beside the code (src/data/RowClassNotes.txt)
// because a workbook's headers carry only names and types. Lines read
// "Set.Sheet: text" for a class and "Set.Sheet.field: text" for a field;
// blank lines and lines starting with "#" are skipped.
class RowClassNotes {
 public:
  static constexpr const char* kFileName = "RowClassNotes.txt";

  // No notes: classes without comments, tables in workbook order.
  RowClassNotes() = default;
  // Throws std::runtime_error naming the file and line of a malformed line.
  static RowClassNotes Parse(const std::string& text, const std::string& origin);
  // The notes file in a code folder; none when it has no such file.
  static RowClassNotes Read(const std::filesystem::path& codeFolder);

  std::optional<std::string> Class(const std::string& set, const std::string& sheet) const;
  std::optional<std::string> Field(const std::string& set, const std::string& sheet,
                                   const std::string& field) const;
  // "Set.Sheet" of every class line, in file order.
  const std::vector<std::string>& Order() const { return order_; }

 private:
  std::map<std::string, std::string> texts_;
  std::vector<std::string> order_;
};

}  // namespace sheets
