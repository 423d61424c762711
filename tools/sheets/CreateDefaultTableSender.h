#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Tabrel::QX {

// The body of a createDefaultTable request: a new workbook in a folder.
struct CreateDefaultTableSender {
  std::string password;
  std::string instruction = "createDefaultTable";
  std::string folderID;
  std::string fileName;

  // The password from the settings (QXSetting::ScriptPassword).
  CreateDefaultTableSender(std::string folderID, std::string fileName);
  CreateDefaultTableSender(std::string password, std::string folderID, std::string fileName);

  // The keys in declaration order.
  nlohmann::ordered_json ToJson() const;
};

}  // namespace Tabrel::QX
