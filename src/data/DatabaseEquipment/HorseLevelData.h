#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseEquipment {

// One level step of a horse number: the price of the next level and the hold and equipped bonuses
// at this level.
class HorseLevelData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                // row id
  int rank = 0;               // item number, 1 to 20
  int level = 0;              // item level of this step
  int currency_type = 0;      // item id of the currency spent on the next level
  int currency_value = 0;     // amount spent
  int awakeup_rate = 0;       // not read by the game
  int own_stat1 = 0;          // not read: each value column's stat is fixed
  float own_stat1_value = 0;  // hold bonus: health multiplier
  int own_stat2 = 0;
  float own_stat2_value = 0;  // hold bonus: experience gain
  int own_stat3 = 0;
  float own_stat3_value = 0;  // hold bonus: damage reduction
  int equip_stat1 = 0;
  float equip_stat1_value = 0;  // equipped bonus: health multiplier
  int equip_stat2 = 0;
  float equip_stat2_value = 0;  // equipped bonus: move speed
  int equip_stat3 = 0;
  float equip_stat3_value = 0;  // equipped bonus: damage reduction

  static constexpr const char* kTableSet = "DatabaseEquipment";
  static constexpr const char* kSheetName = "HorseLevelData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<HorseLevelData>> HorseLevelDataMap;
  static std::vector<std::shared_ptr<HorseLevelData>> HorseLevelDataList;

  static const std::vector<Tabrel::QX::FieldBinding<HorseLevelData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseEquipment
