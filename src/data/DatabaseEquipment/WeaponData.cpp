#include "data/DatabaseEquipment/WeaponData.h"

namespace DatabaseEquipment {

const std::vector<Tabrel::QX::FieldBinding<WeaponData>>& WeaponData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<WeaponData>> fields = {
      Tabrel::QX::Bind(&WeaponData::idx),
      Tabrel::QX::Bind(&WeaponData::rank),
      Tabrel::QX::Bind(&WeaponData::name_idx),
  };
  return fields;
}

}  // namespace DatabaseEquipment
