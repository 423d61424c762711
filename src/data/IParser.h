#pragma once

#include <string>

namespace Tabrel::QX {

class IFIleWriter;

// Turns the text of a getTable reply into the table tooling's products and
// hands them to a writer: with generateJson the workbook's table-set file,
// with generateCs the row-class sources of its sheets. The sheet tooling
// provides the parsers; the game installs none (QuadraCore::DataParser).
class IParser {
 public:
  virtual ~IParser() = default;
  // Throws std::runtime_error for a reply it cannot use; writer may be null
  // (nothing is written).
  virtual void ParseSheet(const std::string& sheetJsonData, bool generateCs, bool generateJson,
                          IFIleWriter* writer) = 0;
};

}  // namespace Tabrel::QX
