#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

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
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<CollectionData>> CollectionDataMap;
  static std::vector<std::shared_ptr<CollectionData>> CollectionDataList;

  static const std::vector<Tabrel::QX::FieldBinding<CollectionData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseCard
