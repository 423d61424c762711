#pragma once

#include <string>

#include "data/GetTableResult.h"

namespace Tabrel::QX {

// The one writer of table-set file text: the workbook in the getTable shape,
// one space of indentation per level and a closing line break, so that the
// converter of the demo data and generate from the sheet service write the
// same bytes for the same workbook.
class DataGenerator {
 public:
  explicit DataGenerator(GetTableResult info) : info(std::move(info)) {}
  // Throws std::runtime_error when a text is not valid UTF-8.
  std::string Generate() const;
  // The same for a workbook that is not needed afterwards, without copying it.
  static std::string Write(GetTableResult workbook);
  // The workbook as the JSON object of the file (and of a getTable reply).
  static nlohmann::ordered_json Json(GetTableResult workbook);

  GetTableResult info;
};

}  // namespace Tabrel::QX
