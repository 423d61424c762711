#include "data/DatabaseCard/CardGradeData.h"

namespace DatabaseCard {

const std::vector<Tabrel::QX::FieldBinding<CardGradeData>>& CardGradeData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CardGradeData>> fields = {
      Tabrel::QX::Bind(&CardGradeData::idx),
      Tabrel::QX::Bind(&CardGradeData::grade),
      Tabrel::QX::Bind(&CardGradeData::enforcement),
      Tabrel::QX::Bind(&CardGradeData::card_max_level),
      Tabrel::QX::Bind(&CardGradeData::enforcement_price),
      Tabrel::QX::Bind(&CardGradeData::enforcement_card_price),
  };
  return fields;
}

}  // namespace DatabaseCard
