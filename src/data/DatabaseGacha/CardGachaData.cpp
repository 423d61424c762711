#include "data/DatabaseGacha/CardGachaData.h"

namespace DatabaseGacha {

const std::vector<Tabrel::QX::FieldBinding<CardGachaData>>& CardGachaData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CardGachaData>> fields = {
      Tabrel::QX::Bind(&CardGachaData::idx),
      Tabrel::QX::Bind(&CardGachaData::box_idx),
      Tabrel::QX::Bind(&CardGachaData::item_idx),
      Tabrel::QX::Bind(&CardGachaData::item_rate),
  };
  return fields;
}

}  // namespace DatabaseGacha
