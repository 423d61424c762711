#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseCard {

// Enchant stones needed to raise a card of one grade from one level to the next.
class CardLevelData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                      // grade x 1000 + card level
  int grade = 0;                    // only part of the key
  int level = 0;                    // only part of the key
  int levelup_currency_amount = 0;  // stones needed; their colour follows the card's attribute

  static constexpr const char* kTableSet = "DatabaseCard";
  static constexpr const char* kSheetName = "CardLevelData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<CardLevelData>> CardLevelDataMap;
  static std::vector<std::shared_ptr<CardLevelData>> CardLevelDataList;

  static const std::vector<Tabrel::QX::FieldBinding<CardLevelData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseCard
