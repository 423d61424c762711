#pragma once

#include <string>
#include <vector>

#include "FileWriter.h"
#include "RowClassNotes.h"
#include "SheetInfo.h"
#include "data/GetTableResult.h"

namespace Tabrel::QX {

// Turns a getTable reply into the products of the table tooling: the
// table-set file of the workbook and, when asked, the row class of each
// sheet. Only a Success reply with tables whose every cell loads is taken;
// every check runs before the first file is written, so a bad reply writes
// nothing and never replaces a good file.
class QuadraSheetParser {
 public:
  struct Parsed {
    GetTableResult table;
    std::vector<SheetInfo> sheets;  // filled when code is asked for
  };

  // Reads and checks a reply. Throws std::runtime_error saying what is wrong
  // (not JSON, not a Success, no tables, a cell that would not load, with
  // code: a header without ":", a sheet without an id, a name or type the
  // code generator refuses).
  static Parsed Parse(const std::string& sheetJsonData, bool withCode);
  // The same checks on a reply the client has read already.
  static Parsed Check(GetTableResult reply, bool withCode);

  // The sheet's description for the code generators.
  static SheetInfo Describe(const GetTableResult& table, size_t sheetNumber);

  // Parse, then write the data file (generateJson) and the row classes
  // (generateCs) through writer. Returns what was read.
  Parsed ParseSheet(const std::string& sheetJsonData, bool generateCs, bool generateJson,
                    const FileWriter& writer, const sheets::RowClassNotes* notes) const;
};

}  // namespace Tabrel::QX
