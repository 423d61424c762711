#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

namespace DatabaseSkill {

// Pearl prices of raising a leader skill from one level to the next, by the skill's slot on its
// leader.
class LeaderSkillLevelUpData {
 public:
  // Columns, in column order; the first is the key.
  int level = 0;            // the skill's current level, from 0
  int currency_value1 = 0;  // Pearl price for the skill in slot 1 (likewise slots 2 to 5)
  int currency_value2 = 0;
  int currency_value3 = 0;
  int currency_value4 = 0;
  int currency_value5 = 0;

  static constexpr const char* kTableSet = "DatabaseSkill";
  static constexpr const char* kSheetName = "LeaderSkillLevelUpData";
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<LeaderSkillLevelUpData>> LeaderSkillLevelUpDataMap;
  static std::vector<std::shared_ptr<LeaderSkillLevelUpData>> LeaderSkillLevelUpDataList;

  static const std::vector<Tabrel::QX::FieldBinding<LeaderSkillLevelUpData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseSkill
