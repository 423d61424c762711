#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseTraining {

// One stat grown with stat points: the gain and the stat-point price per growth level.
class GrowthData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                     // row id
  int status_idx = 0;              // E_Status grown
  float levelup_growth_value = 0;  // stat gained per growth level
  int price = 0;                   // stat points per growth level
  int max_level = 0;

  static constexpr const char* kTableSet = "DatabaseTraining";
  static constexpr const char* kSheetName = "GrowthData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<GrowthData>> GrowthDataMap;
  static std::vector<std::shared_ptr<GrowthData>> GrowthDataList;

  static const std::vector<Tabrel::QX::FieldBinding<GrowthData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseTraining
