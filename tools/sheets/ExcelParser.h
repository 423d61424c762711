#pragma once

#include "data/IParser.h"

namespace Tabrel::QX {

// A data parser for workbooks saved as spreadsheet files. Not made: every
// call fails, so a tool that installs it learns so at once instead of
// writing nothing.
class ExcelParser : public IParser {
 public:
  // Throws std::logic_error ("not implemented").
  void ParseSheet(const std::string& sheetJsonData, bool generateCs, bool generateJson,
                  IFIleWriter* writer) override;
};

}  // namespace Tabrel::QX
