#pragma once

#include "SheetParser.h"

namespace Tabrel::QX {

// The data parser for a plain tool: the same steps as QuadraSheetParser, but
// its row classes are made by the plain generator (CodeGenerator), so a
// workbook with an enumeration column is refused when code is asked for.
class GSParser : public SheetParser {
 public:
  using SheetParser::SheetParser;

 protected:
  std::vector<RowClassGenerator::SourceFile> Code(const SheetInfo& info) const override;
};

}  // namespace Tabrel::QX
