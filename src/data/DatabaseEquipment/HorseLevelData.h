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
  static constexpr const char* spreadSheetID = "1yS-bEMCVtsAjChgrG6T5rfxz4ZS67P0b-jWqb4eC56Y";
  static constexpr const char* sheetID = "72136473";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, HorseLevelData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<HorseLevelData>> HorseLevelDataMap;
  static std::vector<std::shared_ptr<HorseLevelData>> HorseLevelDataList;

  static const std::vector<Tabrel::QX::FieldBinding<HorseLevelData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const HorseLevelData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseEquipment
