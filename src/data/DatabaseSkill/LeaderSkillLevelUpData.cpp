// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseSkill/LeaderSkillLevelUpData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseSkill {

// Holds the price table for raising leader skills, one row per current level and one price column
// per skill slot. The class adds only its storage and column list; the shared row templates do the
// loading, reloading and writing.
bool LeaderSkillLevelUpData::isLoaded = false;
// Rows are keyed by the level being left, not the one being reached: raising a slot 2 skill from
// level 3 to 4 costs currency_value2 of row 3, and row 0 prices the first raise.
std::map<LeaderSkillLevelUpData::Key, std::shared_ptr<LeaderSkillLevelUpData>>
LeaderSkillLevelUpData::LeaderSkillLevelUpDataMap;
std::vector<std::shared_ptr<LeaderSkillLevelUpData>>
LeaderSkillLevelUpData::LeaderSkillLevelUpDataList;

const std::vector<Tabrel::QX::FieldBinding<LeaderSkillLevelUpData>>&
LeaderSkillLevelUpData::Fields() {
  // The five price columns are all int, so exchanging two of them would compile and quietly charge
  // one slot the price of another.
  static const std::vector<Tabrel::QX::FieldBinding<LeaderSkillLevelUpData>> fields = {
      Tabrel::QX::Bind(&LeaderSkillLevelUpData::level),
      Tabrel::QX::Bind(&LeaderSkillLevelUpData::currency_value1),
      Tabrel::QX::Bind(&LeaderSkillLevelUpData::currency_value2),
      Tabrel::QX::Bind(&LeaderSkillLevelUpData::currency_value3),
      Tabrel::QX::Bind(&LeaderSkillLevelUpData::currency_value4),
      Tabrel::QX::Bind(&LeaderSkillLevelUpData::currency_value5),
  };
  return fields;
}

void LeaderSkillLevelUpData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<LeaderSkillLevelUpData>(
      LeaderSkillLevelUpDataMap, LeaderSkillLevelUpDataList, isLoaded, forceReload);
}

void LeaderSkillLevelUpData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded,
                                            bool updateCurrentData) {
  // Unlike Load, this call does not pass isLoaded, so the flag plays no part in the arguments of a
  // live reload.
  Tabrel::QX::ReloadRowTable<LeaderSkillLevelUpData>(LeaderSkillLevelUpDataMap,
                                                     LeaderSkillLevelUpDataList,
                                                     std::move(onLoaded), updateCurrentData);
}

void LeaderSkillLevelUpData::Write(const LeaderSkillLevelUpData& data,
                                   std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<LeaderSkillLevelUpData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseSkill
