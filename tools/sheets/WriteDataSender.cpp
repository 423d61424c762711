/*
 * Builds the JSON body of a writeData request. The shorter constructor takes the password from the
 * settings and delegates to the full one, which moves its arguments into the fields. ToJson copies
 * them out, leaving the object unchanged.
 */
#include "WriteDataSender.h"

#include "data/QXSetting.h"

namespace Tabrel::QX {

WriteDataSender::WriteDataSender(std::string spreadSheetID, std::string sheetID, std::string key,
                                 std::vector<std::string> value)
    : WriteDataSender(QXSetting::ScriptPassword(), std::move(spreadSheetID), std::move(sheetID),
                      std::move(key), std::move(value)) {}

WriteDataSender::WriteDataSender(std::string password, std::string spreadSheetID,
                                 std::string sheetID, std::string key,
                                 std::vector<std::string> value)
    : password(std::move(password)),
      spreadSheetID(std::move(spreadSheetID)),
      sheetID(std::move(sheetID)),
      key(std::move(key)),
      value(std::move(value)) {}

nlohmann::ordered_json WriteDataSender::ToJson() const {
  // ordered_json keeps insertion order, so the order of these assignments is the order of the
  // keys.
  nlohmann::ordered_json json;
  json["password"] = password;
  json["instruction"] = instruction;
  json["spreadSheetID"] = spreadSheetID;
  json["sheetID"] = sheetID;
  json["key"] = key;
  // Becomes a JSON array, [] when there are no cells.
  json["value"] = value;
  return json;
}

}  // namespace Tabrel::QX
