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

namespace DatabaseGacha {

// One prize of the weapon draw: a weapon and its weight in the pool of one weapon gacha level.
class WeaponGachaData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;        // row key
  int box_idx = 0;    // the weapon gacha level whose prize pool holds the row
  int item_idx = 0;   // the prize: a weapon item id
  int item_rate = 0;  // weight of the row within its pool

  static constexpr const char* kTableSet = "DatabaseGacha";
  static constexpr const char* kSheetName = "WeaponGachaData";
  static constexpr const char* spreadSheetID = "1qwU5CijiayAfF5gjQXBD6OYVqmR1Z34Smcn3j8I2PUo";
  static constexpr const char* sheetID = "1155011225";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, WeaponGachaData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<WeaponGachaData>> WeaponGachaDataMap;
  static std::vector<std::shared_ptr<WeaponGachaData>> WeaponGachaDataList;

  static const std::vector<Tabrel::QX::FieldBinding<WeaponGachaData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const WeaponGachaData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseGacha
