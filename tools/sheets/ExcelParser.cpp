/*
 * Refuses any call to ParseSheet with a logic_error, whatever its arguments.
 */
#include "ExcelParser.h"

#include <stdexcept>

namespace Tabrel::QX {

void ExcelParser::ParseSheet(const std::string&, bool, bool, IFIleWriter*) {
  throw std::logic_error("reading workbooks from spreadsheet files is not implemented");
}

}  // namespace Tabrel::QX
