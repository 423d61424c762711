#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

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
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<BattleData>> BattleDataMap;
  static std::vector<std::shared_ptr<BattleData>> BattleDataList;

  static const std::vector<Tabrel::QX::FieldBinding<BattleData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseAttributeStoneBattle
