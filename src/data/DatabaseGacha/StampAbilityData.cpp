#include "data/DatabaseGacha/StampAbilityData.h"

namespace DatabaseGacha {

const std::vector<Tabrel::QX::FieldBinding<StampAbilityData>>& StampAbilityData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<StampAbilityData>> fields = {
      Tabrel::QX::Bind(&StampAbilityData::idx),
      Tabrel::QX::Bind(&StampAbilityData::group_idx),
      Tabrel::QX::Bind(&StampAbilityData::status_idx),
      Tabrel::QX::Bind(&StampAbilityData::status_unit),
      Tabrel::QX::Bind(&StampAbilityData::result_value),
  };
  return fields;
}

}  // namespace DatabaseGacha
