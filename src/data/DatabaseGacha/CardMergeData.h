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

// One outcome of compounding four cards of one grade, with its weight.
class CardMergeData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;           // row key; rows 2, 4, 6 and 8 hold the rates the compound screen shows
  int base_grade = 0;    // E_Grade of the four cards put in
  int result_grade = 0;  // E_Grade of the card that comes out
  int rate = 0;          // weight among the rows of the same base grade

  static constexpr const char* kTableSet = "DatabaseGacha";
  static constexpr const char* kSheetName = "CardMergeData";
  static constexpr const char* spreadSheetID = "1qwU5CijiayAfF5gjQXBD6OYVqmR1Z34Smcn3j8I2PUo";
  static constexpr const char* sheetID = "786409018";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, CardMergeData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<CardMergeData>> CardMergeDataMap;
  static std::vector<std::shared_ptr<CardMergeData>> CardMergeDataList;

  static const std::vector<Tabrel::QX::FieldBinding<CardMergeData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const CardMergeData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseGacha
