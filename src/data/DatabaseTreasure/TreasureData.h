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

namespace DatabaseTreasure {

// One treasure (items 401 to 408) or book (501 to 508): its name, effect per level, level limit and
// level-up chance.
class TreasureData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;        // item id
  int group_idx = 0;  // 1 treasure, 2 book
  int name_string_idx = 0;
  int buff_idx = 0;  // E_Status whose number format shows the effect
  int description_string_idx = 0;
  float stat1_value = 0;     // start of the effect shown on the screen; the stat code ignores it
  float increase_value = 0;  // effect per level
  int max_level = 0;
  float level_up_rate_decrease = 0;  // fall of the level-up success chance per level

  static constexpr const char* kTableSet = "DatabaseTreasure";
  static constexpr const char* kSheetName = "TreasureData";
  static constexpr const char* spreadSheetID = "1qAcIG0E9Vy2ErSCLgAF8fyx_i3uKx-1hj_uYWgKBga8";
  static constexpr const char* sheetID = "82803202";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, TreasureData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<TreasureData>> TreasureDataMap;
  static std::vector<std::shared_ptr<TreasureData>> TreasureDataList;

  static const std::vector<Tabrel::QX::FieldBinding<TreasureData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const TreasureData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseTreasure
