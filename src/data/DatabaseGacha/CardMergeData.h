#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseGacha {

// One outcome of compounding four cards of one grade, with its weight.
class CardMergeData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;           // row key; rows 2, 4, 6 and 8 hold the rates the compound screen shows
  int base_grade = 0;    // E_Grade of the four cards put in
  int result_grade = 0;  // E_Grade of the card that comes out
  int rate = 0;          // weight among the rows of the same base grade

  static constexpr const char* kTableSet = "DatabaseGacha";
  static constexpr const char* kSheetName = "CardMergeData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<CardMergeData>> CardMergeDataMap;
  static std::vector<std::shared_ptr<CardMergeData>> CardMergeDataList;

  static const std::vector<Tabrel::QX::FieldBinding<CardMergeData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseGacha
