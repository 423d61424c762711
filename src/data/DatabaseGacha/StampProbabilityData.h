#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseGacha {

// The weight of one stamp grade within one stamp group.
class StampProbabilityData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                // row key
  int group_idx = 0;          // stamp group: 1 training stamps, else a card's stamp group
  int grade_idx = 0;          // the stamp grade, 1 to 5
  int probability_value = 0;  // weight of the grade; shown with 1000 as 100%

  static constexpr const char* kTableSet = "DatabaseGacha";
  static constexpr const char* kSheetName = "StampProbabilityData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<StampProbabilityData>> StampProbabilityDataMap;
  static std::vector<std::shared_ptr<StampProbabilityData>> StampProbabilityDataList;

  static const std::vector<Tabrel::QX::FieldBinding<StampProbabilityData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseGacha
