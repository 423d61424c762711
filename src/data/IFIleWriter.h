#pragma once

#include <string>

namespace Tabrel::QX {

// Where table generation puts its products: the table-set file of a workbook
// and the row-class sources of its sheets. The sheet tooling writes files;
// the game's writer (QuadraFileWriter) writes none.
class IFIleWriter {
 public:
  virtual ~IFIleWriter() = default;
  // A row-class source; writePath is "Set.Sheet.h" (or ".cpp") for a sheet's
  // class, a plain file name for a source of the whole table package.
  virtual void WriteCS(const std::string& writePath, const std::string& content) = 0;
  // The table-set file of the workbook named writePath.
  virtual void WriteData(const std::string& writePath, const std::string& content) = 0;
};

}  // namespace Tabrel::QX
