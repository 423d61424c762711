#include "data/DatabaseGacha/TreasureGachaData.h"

namespace DatabaseGacha {

const std::vector<Tabrel::QX::FieldBinding<TreasureGachaData>>& TreasureGachaData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<TreasureGachaData>> fields = {
      Tabrel::QX::Bind(&TreasureGachaData::idx),
      Tabrel::QX::Bind(&TreasureGachaData::box_idx),
      Tabrel::QX::Bind(&TreasureGachaData::item_idx),
      Tabrel::QX::Bind(&TreasureGachaData::item_rate),
  };
  return fields;
}

}  // namespace DatabaseGacha
