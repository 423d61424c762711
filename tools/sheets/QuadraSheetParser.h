#pragma once

#include "SheetParser.h"

namespace Tabrel::QX {

// The data parser of the sheet tooling's generate, installed as the table
// package's data parser: its row classes are the game's
// (CodeGeneratorHostEngine).
class QuadraSheetParser : public SheetParser {
 public:
  using SheetParser::SheetParser;

 protected:
  std::vector<RowClassGenerator::SourceFile> Code(const SheetInfo& info) const override;
};

}  // namespace Tabrel::QX
