#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "data/ReceivedData.h"

namespace Tabrel::QX {

// The sheet service's reply to createDefaultTable: the new workbook. The
// clients hand the reply on as text; the service writes it.
struct CreateDefaultTableResult : ReceivedData {
  std::string fileID;
  std::string fileName;
  int fileType = 0;
  std::string url;

  nlohmann::ordered_json ToJson() const;
};

}  // namespace Tabrel::QX
