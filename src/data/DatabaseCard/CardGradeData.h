#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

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
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<CardGradeData>> CardGradeDataMap;
  static std::vector<std::shared_ptr<CardGradeData>> CardGradeDataList;

  static const std::vector<Tabrel::QX::FieldBinding<CardGradeData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseCard
