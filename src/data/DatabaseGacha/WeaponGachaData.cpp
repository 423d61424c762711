#include "data/DatabaseGacha/WeaponGachaData.h"

namespace DatabaseGacha {

const std::vector<Tabrel::QX::FieldBinding<WeaponGachaData>>& WeaponGachaData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<WeaponGachaData>> fields = {
      Tabrel::QX::Bind(&WeaponGachaData::idx),
      Tabrel::QX::Bind(&WeaponGachaData::box_idx),
      Tabrel::QX::Bind(&WeaponGachaData::item_idx),
      Tabrel::QX::Bind(&WeaponGachaData::item_rate),
  };
  return fields;
}

}  // namespace DatabaseGacha
