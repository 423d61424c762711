// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"
#include "data/RowReload.h"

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
  static constexpr const char* spreadSheetID = "1ukKPGSGimCP85rfLxA31bacjxGFPLIxefwHLTm6b3JE";
  static constexpr const char* sheetID = "71329196";
  using Key = int;
  using OnLoadedFromGoogleSheets =
      Tabrel::QX::OnLoadedFromGoogleSheets<Key, LeaderSkillLevelUpData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<LeaderSkillLevelUpData>> LeaderSkillLevelUpDataMap;
  static std::vector<std::shared_ptr<LeaderSkillLevelUpData>> LeaderSkillLevelUpDataList;

  static const std::vector<Tabrel::QX::FieldBinding<LeaderSkillLevelUpData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const LeaderSkillLevelUpData& data,
                    std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseSkill
