/*
 * Gives a sheet's headers and the parser's notes to CodeGeneratorHostEngine and returns its files.
 */
#include "QuadraSheetParser.h"

#include "CodeGeneratorHostEngine.h"

namespace Tabrel::QX {

std::vector<RowClassGenerator::SourceFile> QuadraSheetParser::Code(const SheetInfo& info) const {
  return CodeGeneratorHostEngine(info, notes).Generate();
}

}  // namespace Tabrel::QX
