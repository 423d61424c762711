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

// One card relationship: a set of cards that together give a stat bonus growing with the
// relationship's level.
class CollectionData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;  // relationship id, as kept in the player's record
  int name_string_idx = 0;
  std::vector<int> card_idx;      // member cards (CardData ids)
  int buff_idx = 0;               // E_Status of the bonus
  float buff_start_value = 0;     // bonus at level 0
  float buff_increase_value = 0;  // bonus added per level

  static constexpr const char* kTableSet = "DatabaseCard";
  static constexpr const char* kSheetName = "CollectionData";
  static constexpr const char* spreadSheetID = "1YtdU7R7xLLLJC8GVw4n0U2o1zTuJIjh7XsDi_DMaDOw";
  static constexpr const char* sheetID = "351639909";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, CollectionData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<CollectionData>> CollectionDataMap;
  static std::vector<std::shared_ptr<CollectionData>> CollectionDataList;

  static const std::vector<Tabrel::QX::FieldBinding<CollectionData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const CollectionData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseCard
