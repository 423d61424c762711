#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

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
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<ItemDrop>> ItemDropMap;
  static std::vector<std::shared_ptr<ItemDrop>> ItemDropList;

  static const std::vector<Tabrel::QX::FieldBinding<ItemDrop>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseStage
