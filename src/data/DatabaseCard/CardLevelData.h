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

namespace DatabaseCard {

// Enchant stones needed to raise a card of one grade from one level to the next.
class CardLevelData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                      // grade x 1000 + card level
  int grade = 0;                    // only part of the key
  int level = 0;                    // only part of the key
  int levelup_currency_amount = 0;  // stones needed; their colour follows the card's attribute

  static constexpr const char* kTableSet = "DatabaseCard";
  static constexpr const char* kSheetName = "CardLevelData";
  static constexpr const char* spreadSheetID = "1YtdU7R7xLLLJC8GVw4n0U2o1zTuJIjh7XsDi_DMaDOw";
  static constexpr const char* sheetID = "120584654";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, CardLevelData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<CardLevelData>> CardLevelDataMap;
  static std::vector<std::shared_ptr<CardLevelData>> CardLevelDataList;

  static const std::vector<Tabrel::QX::FieldBinding<CardLevelData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const CardLevelData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseCard
