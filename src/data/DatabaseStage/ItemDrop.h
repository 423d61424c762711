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

// One drop of a drop group: the item, the range of its amount and its chance per roll.
class ItemDrop {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;               // row key
  int drop_idx = 0;          // drop group named by StageData
  int currency_type = 0;     // item id of the drop
  int item_drop_min = 0;     // smallest amount of one drop
  int item_drop_max = 0;     // bound of the amount, excluded unless equal to item_drop_min
  float item_drop_rate = 0;  // chance per roll, 0 to 1

  static constexpr const char* kTableSet = "DatabaseStage";
  static constexpr const char* kSheetName = "ItemDrop";
  static constexpr const char* spreadSheetID = "1PD2phaa70dnwWfzc5D2HBHHkmIX9jisI-2ozDGQueQw";
  static constexpr const char* sheetID = "1616571562";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, ItemDrop>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<ItemDrop>> ItemDropMap;
  static std::vector<std::shared_ptr<ItemDrop>> ItemDropList;

  static const std::vector<Tabrel::QX::FieldBinding<ItemDrop>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const ItemDrop& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseStage
