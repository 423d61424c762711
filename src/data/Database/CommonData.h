#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace Database {

// One named tuning number of the game (prices, limits, times), read by its key name or, for some
// readers, by its row id.
class CommonData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;      // some readers address a row by this id directly
  std::string key;  // name for the look-up by name, matched ignoring case
  float value = 0;  // readers that need a whole number truncate it

  static constexpr const char* kTableSet = "Database";
  static constexpr const char* kSheetName = "CommonData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<CommonData>> CommonDataMap;
  static std::vector<std::shared_ptr<CommonData>> CommonDataList;

  static const std::vector<Tabrel::QX::FieldBinding<CommonData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace Database
