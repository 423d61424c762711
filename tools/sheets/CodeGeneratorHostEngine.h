#pragma once

#include "RowClassGenerator.h"

namespace Tabrel::QX {

// The row-class generator of the game: the 53 row classes in src/data are its
// output. Their sources load through the package's table load and send live
// reloads and write-backs through the sheet client Quadrasheet has installed
// (data/SheetRowTable.h); enumeration columns are read as their enumeration.
class CodeGeneratorHostEngine : public RowClassGenerator {
 public:
  explicit CodeGeneratorHostEngine(SheetInfo info, const sheets::RowClassNotes* notes = nullptr);
};

}  // namespace Tabrel::QX
