/*
 * Turns a workbook into the indented JSON text of a table-set file. Generate works on a copy of
 * info and so can be repeated; Write consumes its argument.
 */
#include "DataGenerator.h"

#include <stdexcept>

namespace Tabrel::QX {

std::string DataGenerator::Generate() const {
  return Write(info);
}

nlohmann::ordered_json DataGenerator::Json(GetTableResult workbook) {
  // The tables move into the JSON in their place among the keys.
  nlohmann::ordered_json tables = std::move(workbook.tableResult);
  workbook.tableResult = nullptr;
  nlohmann::ordered_json json = workbook.ToJson();
  // A workbook without tables gets an empty object, not null.
  json["tableResult"] = tables.is_null() ? nlohmann::ordered_json::object() : std::move(tables);
  return json;
}

std::string DataGenerator::Write(GetTableResult workbook) {
  // Kept for the error message, since workbook is moved from next.
  std::string name = workbook.spreadSheetName;
  nlohmann::ordered_json json = Json(std::move(workbook));
  try {
    return json.dump(1) + "\n";
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(name + ": " + e.what());
  }
}

}  // namespace Tabrel::QX
