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

// One prize of the treasure draw, a treasure or book with its weight; every row takes part in every
// treasure draw.
class TreasureGachaData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;        // row key
  int box_idx = 0;    // not read by the game
  int item_idx = 0;   // the prize: a treasure or book item id
  int item_rate = 0;  // weight of the row within its pool

  static constexpr const char* kTableSet = "DatabaseGacha";
  static constexpr const char* kSheetName = "TreasureGachaData";
  static constexpr const char* spreadSheetID = "1qwU5CijiayAfF5gjQXBD6OYVqmR1Z34Smcn3j8I2PUo";
  static constexpr const char* sheetID = "1386222195";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, TreasureGachaData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<TreasureGachaData>> TreasureGachaDataMap;
  static std::vector<std::shared_ptr<TreasureGachaData>> TreasureGachaDataList;

  static const std::vector<Tabrel::QX::FieldBinding<TreasureGachaData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const TreasureGachaData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseGacha
