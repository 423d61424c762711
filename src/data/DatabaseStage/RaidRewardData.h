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

// One band of world rankings and the raid reward it earns.
class RaidRewardData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;            // row key
  int ranking_min = 0;    // best (lowest) ranking of the band
  int ranking_max = 0;    // worst ranking of the band, included
  int currency_type = 0;  // not read by the game
  int reward_amount = 0;

  static constexpr const char* kTableSet = "DatabaseStage";
  static constexpr const char* kSheetName = "RaidRewardData";
  static constexpr const char* spreadSheetID = "1PD2phaa70dnwWfzc5D2HBHHkmIX9jisI-2ozDGQueQw";
  static constexpr const char* sheetID = "808259026";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, RaidRewardData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<RaidRewardData>> RaidRewardDataMap;
  static std::vector<std::shared_ptr<RaidRewardData>> RaidRewardDataList;

  static const std::vector<Tabrel::QX::FieldBinding<RaidRewardData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const RaidRewardData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseStage
