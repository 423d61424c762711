#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace Database {

// One stat kind (an E_Status number): its name, its base value and how its values are shown.
class StatusData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;              // the E_Status number
  int name_idx = 0;         // text id of the stat's name
  float default_value = 0;  // base value before any source is applied
  int display_string = 0;   // text id of the stat's label in the profile's buff list
  int display_type = 0;     // E_DisplayType number passed to the number formatter

  static constexpr const char* kTableSet = "Database";
  static constexpr const char* kSheetName = "StatusData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<StatusData>> StatusDataMap;
  static std::vector<std::shared_ptr<StatusData>> StatusDataList;

  static const std::vector<Tabrel::QX::FieldBinding<StatusData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace Database
