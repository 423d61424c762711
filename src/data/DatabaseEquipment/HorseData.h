#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseEquipment {

// One horse (items 301 to 320): its number and name.
class HorseData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;       // item id
  int rank = 0;      // the item number; must equal idx mod 100
  int name_idx = 0;  // text id of the horse's name

  static constexpr const char* kTableSet = "DatabaseEquipment";
  static constexpr const char* kSheetName = "HorseData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<HorseData>> HorseDataMap;
  static std::vector<std::shared_ptr<HorseData>> HorseDataList;

  static const std::vector<Tabrel::QX::FieldBinding<HorseData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseEquipment
