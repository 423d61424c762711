#pragma once

#include <string>
#include <vector>

#include "data/ReceivedData.h"

namespace Tabrel::QX {

// The sheet service's listing of one folder: one entry per file, the four
// lists in step. fileType tells a folder from a workbook; nothing here reads it.
struct GetFolderInfo : ReceivedData {
  std::vector<std::string> fileID;
  std::vector<std::string> fileName;
  std::vector<int> fileType;
  std::vector<std::string> url;
};

}  // namespace Tabrel::QX
