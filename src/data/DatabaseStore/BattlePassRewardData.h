#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseStore {

// One step of a battle pass: the progress it needs and its free and premium rewards.
class BattlePassRewardData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                     // step id
  int pass_levelup_group_idx = 0;  // BattlePassData id of the pass this step belongs to
  int level = 0;                   // not read by the game
  int goal_count = 0;              // progress needed, in the pass's measure
  std::optional<InventoryItemInfo> free_reward;
  std::optional<InventoryItemInfo> premium_reward;  // granted only once the pass is bought

  static constexpr const char* kTableSet = "DatabaseStore";
  static constexpr const char* kSheetName = "BattlePassRewardData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<BattlePassRewardData>> BattlePassRewardDataMap;
  static std::vector<std::shared_ptr<BattlePassRewardData>> BattlePassRewardDataList;

  static const std::vector<Tabrel::QX::FieldBinding<BattlePassRewardData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseStore
