#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseUser {

// Experience needed for one player level (from level 2 up) and the items granted on reaching it.
// The last row is the top level.
class PlayerExpData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                  // the level reached
  std::string exp_accumalated;  // not read by the game
  // experience from level idx - 1 to idx: plain decimal digits of a big integer
  std::string exp_need;
  std::vector<std::optional<InventoryItemInfo>> level_up_reward;

  static constexpr const char* kTableSet = "DatabaseUser";
  static constexpr const char* kSheetName = "PlayerExpData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<PlayerExpData>> PlayerExpDataMap;
  static std::vector<std::shared_ptr<PlayerExpData>> PlayerExpDataList;

  static const std::vector<Tabrel::QX::FieldBinding<PlayerExpData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseUser
