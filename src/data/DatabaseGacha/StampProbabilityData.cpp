#include "data/DatabaseGacha/StampProbabilityData.h"

namespace DatabaseGacha {

const std::vector<Tabrel::QX::FieldBinding<StampProbabilityData>>& StampProbabilityData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<StampProbabilityData>> fields = {
      Tabrel::QX::Bind(&StampProbabilityData::idx),
      Tabrel::QX::Bind(&StampProbabilityData::group_idx),
      Tabrel::QX::Bind(&StampProbabilityData::grade_idx),
      Tabrel::QX::Bind(&StampProbabilityData::probability_value),
  };
  return fields;
}

}  // namespace DatabaseGacha
