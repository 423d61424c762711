#include "data/DatabaseUser/UserTierData.h"

namespace DatabaseUser {

const std::vector<Tabrel::QX::FieldBinding<UserTierData>>& UserTierData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<UserTierData>> fields = {
      Tabrel::QX::Bind(&UserTierData::idx),         Tabrel::QX::Bind(&UserTierData::starlevel),
      Tabrel::QX::Bind(&UserTierData::leader1_idx), Tabrel::QX::Bind(&UserTierData::leader2_idx),
      Tabrel::QX::Bind(&UserTierData::leader3_idx), Tabrel::QX::Bind(&UserTierData::Status1_idx),
      Tabrel::QX::Bind(&UserTierData::value1),      Tabrel::QX::Bind(&UserTierData::Status2_idx),
      Tabrel::QX::Bind(&UserTierData::value2),      Tabrel::QX::Bind(&UserTierData::name_idx),
      Tabrel::QX::Bind(&UserTierData::explain_idx), Tabrel::QX::Bind(&UserTierData::tier_reward),
  };
  return fields;
}

}  // namespace DatabaseUser
