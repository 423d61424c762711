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
  static constexpr const char* spreadSheetID = "1_EZOozojjUgoSlLu1pP93LUuPq-BrexHBE8sDf9aVqE";
  static constexpr const char* sheetID = "797822573";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, BattlePassData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<BattlePassData>> BattlePassDataMap;
  static std::vector<std::shared_ptr<BattlePassData>> BattlePassDataList;

  static const std::vector<Tabrel::QX::FieldBinding<BattlePassData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const BattlePassData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseStore
