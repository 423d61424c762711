#pragma once

#include <string>

namespace Tabrel::QX {

// One failed table load. column and row count from 1 (the first column, the
// first row of cells); 0 when the failure is not at a column or row.
struct TableLoadError {
  std::string tableSet;
  std::string file;
  std::string sheet;
  int column = 0;
  std::string header;
  int row = 0;
  // The whole line as logged: file, sheet, column, row and the reason.
  std::string message;
  // The cell text at fault, when there is one.
  std::string text;
};

}  // namespace Tabrel::QX
