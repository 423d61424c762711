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

namespace DatabaseStage {

// The promotion battle that grants one tier: its enemy group, enemy count and background.
class TierBattleData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;        // row key
  int tier = 0;       // the tier a win grants; a player of tier T fights the row of tier T + 1
  int group_idx = 0;  // TierBattleEnemyData group
  int wave = 0;       // not read by the game
  int normal_enemy_count = 0;  // normal enemies spawned with the boss in one wave
  int boss_enemy_count = 0;    // not read by the game
  int map_number = 0;          // battle background number

  static constexpr const char* kTableSet = "DatabaseStage";
  static constexpr const char* kSheetName = "TierBattleData";
  static constexpr const char* spreadSheetID = "1PD2phaa70dnwWfzc5D2HBHHkmIX9jisI-2ozDGQueQw";
  static constexpr const char* sheetID = "1896426787";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, TierBattleData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<TierBattleData>> TierBattleDataMap;
  static std::vector<std::shared_ptr<TierBattleData>> TierBattleDataList;

  static const std::vector<Tabrel::QX::FieldBinding<TierBattleData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const TierBattleData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseStage
