#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseEquipment {

// One level step of a weapon number: the price of the next level and the hold and equipped bonuses
// at this level.
class WeaponLevelData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                // row id
  int rank = 0;               // item number, 1 to 20
  int level = 0;              // item level of this step
  int currency_type = 0;      // item id of the currency spent on the next level
  int currency_value = 0;     // amount spent
  int awakeup_rate = 0;       // not read by the game
  int own_stat1 = 0;          // not read: each value column's stat is fixed
  float own_stat1_value = 0;  // hold bonus: attack damage multiplier
  int own_stat2 = 0;
  float own_stat2_value = 0;  // hold bonus: gold gain
  int own_stat3 = 0;
  float own_stat3_value = 0;  // hold bonus: attack speed
  int equip_stat1 = 0;
  float equip_stat1_value = 0;  // equipped bonus: attack damage multiplier
  int equip_stat2 = 0;
  float equip_stat2_value = 0;  // equipped bonus: critical damage
  int equip_stat3 = 0;
  float equip_stat3_value = 0;  // equipped bonus: attack speed

  static constexpr const char* kTableSet = "DatabaseEquipment";
  static constexpr const char* kSheetName = "WeaponLevelData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<WeaponLevelData>> WeaponLevelDataMap;
  static std::vector<std::shared_ptr<WeaponLevelData>> WeaponLevelDataList;

  static const std::vector<Tabrel::QX::FieldBinding<WeaponLevelData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseEquipment
