/*
 * Builds the request body, taking the password from the caller or, in the two-argument
 * constructor, from QXSetting, and writes it out as JSON.
 */
#include "CreateDefaultTableSender.h"

#include "data/QXSetting.h"

namespace Tabrel::QX {

// Delegates to the constructor below, so the setting is read when the object is made, not in
// ToJson.
CreateDefaultTableSender::CreateDefaultTableSender(std::string folderID, std::string fileName)
    : CreateDefaultTableSender(QXSetting::ScriptPassword(), std::move(folderID),
                               std::move(fileName)) {}

CreateDefaultTableSender::CreateDefaultTableSender(std::string password, std::string folderID,
                                                   std::string fileName)
    : password(std::move(password)), folderID(std::move(folderID)), fileName(std::move(fileName)) {}

nlohmann::ordered_json CreateDefaultTableSender::ToJson() const {
  nlohmann::ordered_json json;
  json["password"] = password;
  json["instruction"] = instruction;
  json["folderID"] = folderID;
  json["fileName"] = fileName;
  return json;
}

}  // namespace Tabrel::QX
