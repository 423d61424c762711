#include "data/DatabaseSkill/LeaderSkillLevelUpData.h"

namespace DatabaseSkill {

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

}  // namespace DatabaseSkill
