#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseEquipment {

// The level limit and upgrade cost of equipment for one equipment grade and upgrade level.
class EquipGradeData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;                // equipment grade x 100 + upgrade level
  int grade = 0;              // only part of the key
  int enforcement = 0;        // upgrade level 0 to 5; only part of the key
  int max_level = 0;          // highest item level at this upgrade level
  int enforcement_price = 0;  // spare copies consumed to reach the next upgrade level

  static constexpr const char* kTableSet = "DatabaseEquipment";
  static constexpr const char* kSheetName = "EquipGradeData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<EquipGradeData>> EquipGradeDataMap;
  static std::vector<std::shared_ptr<EquipGradeData>> EquipGradeDataList;

  static const std::vector<Tabrel::QX::FieldBinding<EquipGradeData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseEquipment
