#pragma once

#include <string>
#include <vector>

namespace Tabrel::QX {

// One sheet as the code generators see it: where it lives, and per column
// the field name and the type text of its header.
struct SheetInfo {
  std::string spreadSheetID;
  std::string sheetID;
  std::string sheetFileName;  // the workbook: the namespace and the table-set file
  std::string sheetName;      // the sheet: the class
  std::vector<std::string> sheetTypes;
  std::vector<std::string> sheetVariableNames;
  std::vector<bool> isEnumChecks;  // the type text holds "Enum<"
  int SheetTableType = 0;
};

}  // namespace Tabrel::QX
