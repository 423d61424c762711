#pragma once

#include <string>

#include "WorkbookStore.h"
#include "data/GetTableResult.h"

namespace sheets {

// Whether a workbook would load whole into the game: every header is
// "name:type" with a type the codec registry knows, every cell reads as its
// column's type without loss (no plain-number cell that the loader would
// silently read as 0, no list without brackets), every column has a cell per
// row and no key repeats. The converter and generate both check through here
// before they write a table-set file.
class WorkbookCheck {
 public:
  // Throws std::runtime_error naming the sheet, row and column of the first
  // fault; with origins, the file and line instead.
  static void Check(const Tabrel::QX::GetTableResult& table,
                    const std::map<std::string, WorkbookStore::SheetOrigin>* origins = nullptr);
  // Throws std::runtime_error saying why the cell does not read as the type label.
  static void CheckCell(const std::string& label, const std::string& cell);
};

}  // namespace sheets
