#include "data/DatabaseGacha/CardMergeData.h"

namespace DatabaseGacha {

const std::vector<Tabrel::QX::FieldBinding<CardMergeData>>& CardMergeData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CardMergeData>> fields = {
      Tabrel::QX::Bind(&CardMergeData::idx),
      Tabrel::QX::Bind(&CardMergeData::base_grade),
      Tabrel::QX::Bind(&CardMergeData::result_grade),
      Tabrel::QX::Bind(&CardMergeData::rate),
  };
  return fields;
}

}  // namespace DatabaseGacha
