#pragma once

#include "RowClassGenerator.h"

namespace Tabrel::QX {

// The row-class generator for a plain tool outside the game's frame loop
// (GSParser's): the same class shape, but its source sends live reloads and
// write-backs through the blocking sheet client (GoogleDriveWebRequester's
// one instance), says "already loaded" on standard output (PlainRowTable.h),
// and includes its own header from the code folder it is written to. It has
// no enumeration columns: a sheet with one is refused.
class CodeGenerator : public RowClassGenerator {
 public:
  explicit CodeGenerator(SheetInfo info, const sheets::RowClassNotes* notes = nullptr);
};

}  // namespace Tabrel::QX
