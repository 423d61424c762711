// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"
#include "data/RowReload.h"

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
  static constexpr const char* spreadSheetID = "1_EZOozojjUgoSlLu1pP93LUuPq-BrexHBE8sDf9aVqE";
  static constexpr const char* sheetID = "848303344";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, BattlePassRewardData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<BattlePassRewardData>> BattlePassRewardDataMap;
  static std::vector<std::shared_ptr<BattlePassRewardData>> BattlePassRewardDataList;

  static const std::vector<Tabrel::QX::FieldBinding<BattlePassRewardData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const BattlePassRewardData& data,
                    std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseStore
