#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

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
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<InventoryItemData>> InventoryItemDataMap;
  static std::vector<std::shared_ptr<InventoryItemData>> InventoryItemDataList;

  static const std::vector<Tabrel::QX::FieldBinding<InventoryItemData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace Database
