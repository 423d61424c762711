#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Tabrel::QX {

// The body of a writeData request: one row of a sheet, its key the first cell.
struct WriteDataSender {
  std::string password;
  std::string instruction = "writeData";
  std::string spreadSheetID;
  std::string sheetID;
  std::string key;
  std::vector<std::string> value;

  // The password from the settings (QXSetting::ScriptPassword).
  WriteDataSender(std::string spreadSheetID, std::string sheetID, std::string key,
                  std::vector<std::string> value);
  WriteDataSender(std::string password, std::string spreadSheetID, std::string sheetID,
                  std::string key, std::vector<std::string> value);

  // The keys in declaration order.
  nlohmann::ordered_json ToJson() const;
};

}  // namespace Tabrel::QX
