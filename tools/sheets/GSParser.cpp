/*
 * Makes the row classes with CodeGenerator, from the sheet and the parser's notes.
 */
#include "GSParser.h"

#include "CodeGenerator.h"

namespace Tabrel::QX {

std::vector<RowClassGenerator::SourceFile> GSParser::Code(const SheetInfo& info) const {
  return CodeGenerator(info, notes).Generate();
}

}  // namespace Tabrel::QX
