/*
 * Maps a table reply between JSON and its struct. FromJson copies the known keys one by one
 * through Take, so one bad member does not stop the others. ToJson writes the same keys back.
 */
#include "data/GetTableResult.h"

namespace Tabrel::QX {
namespace {

template <class T>
void Take(const nlohmann::ordered_json& json, const char* key, T& field) {
  auto it = json.find(key);
  if (it == json.end()) return;
  try {
    // The conversion throws before the assignment happens, so field keeps its old value.
    field = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    // A member of another type keeps its default; the run time never reads it.
  }
}

}  // namespace

GetTableResult GetTableResult::FromJson(nlohmann::ordered_json json) {
  GetTableResult result;
  if (!json.is_object()) return result;
  Take(json, "instruction", result.instruction);
  int outcome = 0;
  Take(json, "result", outcome);
  // Checked before the cast: an outcome of 3 or -1 leaves the default result in place.
  if (outcome >= 0 && outcome <= 2) result.result = static_cast<ReceivedResult>(outcome);
  Take(json, "TableTypes", result.TableTypes);
  Take(json, "sheetIDList", result.sheetIDList);
  Take(json, "spreadSheetID", result.spreadSheetID);
  Take(json, "spreadSheetName", result.spreadSheetName);
  auto tables = json.find("tableResult");
  // json is this function's own copy, so the sheets, the bulk of a reply, can be moved out of it.
  if (tables != json.end()) result.tableResult = std::move(*tables);
  return result;
}

nlohmann::ordered_json GetTableResult::ToJson() const {
  nlohmann::ordered_json json;
  json["instruction"] = instruction;
  json["result"] = static_cast<int>(result);
  json["TableTypes"] = TableTypes;
  // A missing table is written as an empty object, so reading the output back gives {} rather than
  // null.
  json["tableResult"] = tableResult.is_null() ? nlohmann::ordered_json::object() : tableResult;
  json["sheetIDList"] = sheetIDList;
  json["spreadSheetID"] = spreadSheetID;
  json["spreadSheetName"] = spreadSheetName;
  return json;
}

}  // namespace Tabrel::QX
