#include "data/DatabaseSkill/LeaderSkillLevelUpData.h"

#include "data/RowTable.h"

namespace DatabaseSkill {

bool LeaderSkillLevelUpData::isLoaded = false;
std::map<LeaderSkillLevelUpData::Key, std::shared_ptr<LeaderSkillLevelUpData>>
    LeaderSkillLevelUpData::LeaderSkillLevelUpDataMap;
std::vector<std::shared_ptr<LeaderSkillLevelUpData>>
    LeaderSkillLevelUpData::LeaderSkillLevelUpDataList;

const std::vector<Tabrel::QX::FieldBinding<LeaderSkillLevelUpData>>&
LeaderSkillLevelUpData::Fields() {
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

}  // namespace DatabaseSkill
