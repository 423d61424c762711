#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/RowTable.h"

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
  static inline bool isLoaded = false;
  static inline std::map<Key, std::shared_ptr<HorseData>> HorseDataMap;
  static inline std::vector<std::shared_ptr<HorseData>> HorseDataList;

  static const std::vector<Tabrel::QX::FieldBinding<HorseData>>& Fields();
  static void Load(bool forceReload = false) {
    Tabrel::QX::LoadRowTable<HorseData>(HorseDataMap, HorseDataList, isLoaded, forceReload);
  }
};

}  // namespace DatabaseEquipment
