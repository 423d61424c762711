#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/ReceivedData.h"

namespace Tabrel::QX {

// The shape of a table-set file (the service's reply to a table request):
// tableResult maps each sheet name to an object of column header -> array
// of cell texts, in column order. Only tableResult is read at run time.
struct GetTableResult : ReceivedData {
  std::vector<int> TableTypes;
  // Null when the file has none.
  nlohmann::ordered_json tableResult;
  std::vector<std::string> sheetIDList;
  std::string spreadSheetID;
  std::string spreadSheetName;

  // Takes the keys it knows from a parsed file; members that are missing or
  // of another type keep their defaults, so only tableResult decides a load.
  static GetTableResult FromJson(nlohmann::ordered_json json);
  nlohmann::ordered_json ToJson() const;
};

}  // namespace Tabrel::QX
