#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "data/ReceivedData.h"

namespace Tabrel::QX {

// The sheet service's reply to copyExampleSheets: the folder that now holds
// the copies.
struct CopyExampleResult : ReceivedData {
  std::string createdFolderId;

  nlohmann::ordered_json ToJson() const;
  static CopyExampleResult FromJson(const nlohmann::ordered_json& json);
};

}  // namespace Tabrel::QX
