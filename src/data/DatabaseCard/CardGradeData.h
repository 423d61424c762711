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

// The level limit and upgrade costs of a card for one grade and upgrade level.
class CardGradeData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                     // grade x 100 + upgrade level
  int grade = 0;                   // only part of the key
  int enforcement = 0;             // upgrade level 0 to 5; only part of the key
  int card_max_level = 0;          // highest card level at this grade and upgrade level
  int enforcement_price = 0;       // Pearl price of raising the upgrade level to the next
  int enforcement_card_price = 0;  // spare copies of the same card consumed by that upgrade

  static constexpr const char* kTableSet = "DatabaseCard";
  static constexpr const char* kSheetName = "CardGradeData";
  static constexpr const char* spreadSheetID = "1YtdU7R7xLLLJC8GVw4n0U2o1zTuJIjh7XsDi_DMaDOw";
  static constexpr const char* sheetID = "1934252655";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, CardGradeData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<CardGradeData>> CardGradeDataMap;
  static std::vector<std::shared_ptr<CardGradeData>> CardGradeDataList;

  static const std::vector<Tabrel::QX::FieldBinding<CardGradeData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const CardGradeData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseCard
