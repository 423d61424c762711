#include "data/DatabaseTraining/GrowthData.h"

namespace DatabaseTraining {

const std::vector<Tabrel::QX::FieldBinding<GrowthData>>& GrowthData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<GrowthData>> fields = {
      Tabrel::QX::Bind(&GrowthData::idx),
      Tabrel::QX::Bind(&GrowthData::status_idx),
      Tabrel::QX::Bind(&GrowthData::levelup_growth_value),
      Tabrel::QX::Bind(&GrowthData::price),
      Tabrel::QX::Bind(&GrowthData::max_level),
  };
  return fields;
}

}  // namespace DatabaseTraining
