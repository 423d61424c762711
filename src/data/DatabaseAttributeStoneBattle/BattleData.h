#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/RowTable.h"

namespace DatabaseAttributeStoneBattle {

// One named tuning value of the attribute-stone battle, read by its exact key; the only table keyed
// by text.
class BattleData {
 public:
  // Columns, in column order; the first is the key.
  std::string key;  // name of the value
  float value = 0;

  static constexpr const char* kTableSet = "DatabaseAttributeStoneBattle";
  static constexpr const char* kSheetName = "BattleData";
  using Key = std::string;
  static inline bool isLoaded = false;
  static inline std::map<Key, std::shared_ptr<BattleData>> BattleDataMap;
  static inline std::vector<std::shared_ptr<BattleData>> BattleDataList;

  static const std::vector<Tabrel::QX::FieldBinding<BattleData>>& Fields();
  static void Load(bool forceReload = false) {
    Tabrel::QX::LoadRowTable<BattleData>(BattleDataMap, BattleDataList, isLoaded, forceReload);
  }
};

}  // namespace DatabaseAttributeStoneBattle
