#pragma once

#include <string>
#include <vector>

#include "RowClassGenerator.h"
#include "RowClassNotes.h"
#include "SheetInfo.h"
#include "data/GetTableResult.h"
#include "data/IFIleWriter.h"
#include "data/IParser.h"

namespace Tabrel::QX {

// The steps both data parsers share (QuadraSheetParser, GSParser): a getTable
// reply becomes the table-set file of its workbook and, when asked, the row
// class of each sheet, made by the parser's own code generator. Only a
// Success reply with tables whose every cell loads is taken; every check and
// every generation runs before the first file goes to the writer, so a bad
// reply writes nothing and never replaces a good file.
class SheetParser : public IParser {
 public:
  struct Parsed {
    GetTableResult table;
    std::vector<SheetInfo> sheets;  // filled when code is asked for
  };

  explicit SheetParser(const sheets::RowClassNotes* notes = nullptr);

  // Throws std::runtime_error saying what is wrong (not JSON, not a Success,
  // no tables, a cell that would not load, with code: a header without ":",
  // a sheet without an id, a name or type the code generator refuses).
  void ParseSheet(const std::string& sheetJsonData, bool generateCs, bool generateJson,
                  IFIleWriter* writer) override;
  // Every sheet ParseSheet has made code for, in the order made.
  const std::vector<SheetInfo>& Sheets() const { return sheets_; }

  // Reads and checks a reply (with code: also describes its sheets).
  static Parsed Parse(const std::string& sheetJsonData, bool withCode);
  // The same checks on a reply the client has read already.
  static Parsed Check(GetTableResult reply, bool withCode);
  // The sheet's description for the code generators.
  static SheetInfo Describe(const GetTableResult& table, size_t sheetNumber);

 protected:
  // The row class of one sheet; throws std::runtime_error as the generator does.
  virtual std::vector<RowClassGenerator::SourceFile> Code(const SheetInfo& info) const = 0;

  const sheets::RowClassNotes* notes;

 private:
  std::vector<SheetInfo> sheets_;
};

}  // namespace Tabrel::QX
