#include "data/DatabaseGacha/HorseGachaData.h"

namespace DatabaseGacha {

const std::vector<Tabrel::QX::FieldBinding<HorseGachaData>>& HorseGachaData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<HorseGachaData>> fields = {
      Tabrel::QX::Bind(&HorseGachaData::idx),
      Tabrel::QX::Bind(&HorseGachaData::box_idx),
      Tabrel::QX::Bind(&HorseGachaData::item_idx),
      Tabrel::QX::Bind(&HorseGachaData::item_rate),
  };
  return fields;
}

}  // namespace DatabaseGacha
