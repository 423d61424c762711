#pragma once

#include <string>
#include <vector>

#include "RowClassGenerator.h"
#include "RowClassNotes.h"
#include "SheetInfo.h"

namespace Tabrel::QX {

// Writes the two registries of the row classes from every sheet of every
// workbook: AllTables.cpp, the tables in the table manager's load order (the
// order of the notes, then that of the game this tool was built with, then
// any new sheet by workbook and name), and SheetTables.cpp, the sheet
// tooling's entries of the same tables.
class TableRegistryGenerator {
 public:
  TableRegistryGenerator(std::vector<SheetInfo> sheets, const sheets::RowClassNotes* notes);

  std::vector<RowClassGenerator::SourceFile> Generate() const;

 private:
  std::vector<const SheetInfo*> Ordered() const;
  std::string AllTables(const std::vector<const SheetInfo*>& order) const;
  std::string SheetTables(const std::vector<const SheetInfo*>& order) const;
  std::vector<std::string> Includes() const;

  std::vector<SheetInfo> sheets;
  const sheets::RowClassNotes* notes;
};

}  // namespace Tabrel::QX
