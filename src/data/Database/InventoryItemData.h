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

namespace Database {

// The name of one item id that is not a card (an E_InventoryItem number).
class InventoryItemData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;       // E_InventoryItem number
  int name_idx = 0;  // text id of the item's name
  int type = 0;      // not read by the game

  static constexpr const char* kTableSet = "Database";
  static constexpr const char* kSheetName = "InventoryItemData";
  static constexpr const char* spreadSheetID = "1wujWmm0Oh5cSaFPfloX-71x514sroovwxcZvnY6ObSM";
  static constexpr const char* sheetID = "674204465";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, InventoryItemData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<InventoryItemData>> InventoryItemDataMap;
  static std::vector<std::shared_ptr<InventoryItemData>> InventoryItemDataList;

  static const std::vector<Tabrel::QX::FieldBinding<InventoryItemData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const InventoryItemData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace Database
