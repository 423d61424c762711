#pragma once

#include <string>
#include <vector>

#include "RowClassNotes.h"
#include "SheetInfo.h"

namespace Tabrel::QX {

// Writes the row class of one sheet: the header with the fields in column
// order (the type from the codec registry, enumeration columns as their
// enumeration), the table's names and ids, its map and list and its load,
// live-reload and write-back entries; and the source with the field list and
// those entries. The 53 row classes in src/data are its output. Names that
// are not C++ identifiers and type texts outside the codec registry are
// refused before any code is made.
class CodeGeneratorHostEngine {
 public:
  // One generated file, relative to the code folder.
  struct SourceFile {
    std::string folder;  // the workbook's folder, empty for the top
    std::string name;
    std::string text;
  };

  CodeGeneratorHostEngine(SheetInfo info, const sheets::RowClassNotes* notes = nullptr);

  // Throws std::runtime_error naming the workbook, sheet and column at fault.
  void Validate() const;
  // The header and the source; validates first.
  std::vector<SourceFile> Generate() const;

 private:
  struct Column {
    std::string name;
    std::string type;
    std::string init;  // " = 0" for numbers
    std::string binding;
    std::string include;  // the enumeration's header, for enumeration columns
    std::optional<std::string> note;
  };

  std::vector<Column> Columns() const;
  std::string Header(const std::vector<Column>& columns) const;
  std::string Source(const std::vector<Column>& columns) const;
  std::string Where(size_t column) const;

  SheetInfo info;
  const sheets::RowClassNotes* notes;
};

}  // namespace Tabrel::QX
