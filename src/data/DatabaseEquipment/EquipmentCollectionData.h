#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseEquipment {

// One equipment collection: a set of items that together give a stat bonus growing with the
// collection's level.
class EquipmentCollectionData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;  // collection id, as kept in the player's record
  int name_string_idx = 0;
  std::vector<int> equip_idx;     // member item ids (weapons, horses, treasures or books)
  int buff_idx = 0;               // E_Status of the bonus
  float buff_start_value = 0;     // bonus at level 0
  float buff_increase_value = 0;  // bonus added per level

  static constexpr const char* kTableSet = "DatabaseEquipment";
  static constexpr const char* kSheetName = "EquipmentCollectionData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<EquipmentCollectionData>> EquipmentCollectionDataMap;
  static std::vector<std::shared_ptr<EquipmentCollectionData>> EquipmentCollectionDataList;

  static const std::vector<Tabrel::QX::FieldBinding<EquipmentCollectionData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseEquipment
