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

// One level step of a weapon number: the price of the next level and the hold and equipped bonuses
// at this level.
class WeaponLevelData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                // row id
  int rank = 0;               // item number, 1 to 20
  int level = 0;              // item level of this step
  int currency_type = 0;      // item id of the currency spent on the next level
  int currency_value = 0;     // amount spent
  int awakeup_rate = 0;       // not read by the game
  int own_stat1 = 0;          // not read: each value column's stat is fixed
  float own_stat1_value = 0;  // hold bonus: attack damage multiplier
  int own_stat2 = 0;
  float own_stat2_value = 0;  // hold bonus: gold gain
  int own_stat3 = 0;
  float own_stat3_value = 0;  // hold bonus: attack speed
  int equip_stat1 = 0;
  float equip_stat1_value = 0;  // equipped bonus: attack damage multiplier
  int equip_stat2 = 0;
  float equip_stat2_value = 0;  // equipped bonus: critical damage
  int equip_stat3 = 0;
  float equip_stat3_value = 0;  // equipped bonus: attack speed

  static constexpr const char* kTableSet = "DatabaseEquipment";
  static constexpr const char* kSheetName = "WeaponLevelData";
  static constexpr const char* spreadSheetID = "1yS-bEMCVtsAjChgrG6T5rfxz4ZS67P0b-jWqb4eC56Y";
  static constexpr const char* sheetID = "1667340994";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, WeaponLevelData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<WeaponLevelData>> WeaponLevelDataMap;
  static std::vector<std::shared_ptr<WeaponLevelData>> WeaponLevelDataList;

  static const std::vector<Tabrel::QX::FieldBinding<WeaponLevelData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const WeaponLevelData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseEquipment
