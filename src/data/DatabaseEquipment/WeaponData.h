#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseEquipment {

// One weapon (items 201 to 220): its number and name.
class WeaponData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;       // item id
  int rank = 0;      // the item number; must equal idx mod 100
  int name_idx = 0;  // text id of the weapon's name

  static constexpr const char* kTableSet = "DatabaseEquipment";
  static constexpr const char* kSheetName = "WeaponData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<WeaponData>> WeaponDataMap;
  static std::vector<std::shared_ptr<WeaponData>> WeaponDataList;

  static const std::vector<Tabrel::QX::FieldBinding<WeaponData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseEquipment
