#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseStore {

// One battle pass: what it counts and the store product that sells its premium track.
class BattlePassData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                          // pass id: 100 x tab + n
  int type = 0;                         // E_BattlePass measure: 1 level, 2 stage, 3 tier
  int pass_tier = 0;                    // number shown on the pass's menu entry
  int list_count = 0;                   // not read by the game
  int premium_release_package_idx = 0;  // StoreData id that sells the premium track
  int reward_group_idx = 0;             // not read by the game

  static constexpr const char* kTableSet = "DatabaseStore";
  static constexpr const char* kSheetName = "BattlePassData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<BattlePassData>> BattlePassDataMap;
  static std::vector<std::shared_ptr<BattlePassData>> BattlePassDataList;

  static const std::vector<Tabrel::QX::FieldBinding<BattlePassData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseStore
