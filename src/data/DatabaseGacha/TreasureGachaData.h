#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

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
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<TreasureGachaData>> TreasureGachaDataMap;
  static std::vector<std::shared_ptr<TreasureGachaData>> TreasureGachaDataList;

  static const std::vector<Tabrel::QX::FieldBinding<TreasureGachaData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseGacha
