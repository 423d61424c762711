#include "data/DatabaseCard/CardLevelData.h"

namespace DatabaseCard {

const std::vector<Tabrel::QX::FieldBinding<CardLevelData>>& CardLevelData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CardLevelData>> fields = {
      Tabrel::QX::Bind(&CardLevelData::idx),
      Tabrel::QX::Bind(&CardLevelData::grade),
      Tabrel::QX::Bind(&CardLevelData::level),
      Tabrel::QX::Bind(&CardLevelData::levelup_currency_amount),
  };
  return fields;
}

}  // namespace DatabaseCard
