#include "data/DatabaseEquipment/WeaponData.h"

#include "data/RowTable.h"

namespace DatabaseEquipment {

bool WeaponData::isLoaded = false;
std::map<WeaponData::Key, std::shared_ptr<WeaponData>> WeaponData::WeaponDataMap;
std::vector<std::shared_ptr<WeaponData>> WeaponData::WeaponDataList;

const std::vector<Tabrel::QX::FieldBinding<WeaponData>>& WeaponData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<WeaponData>> fields = {
      Tabrel::QX::Bind(&WeaponData::idx),
      Tabrel::QX::Bind(&WeaponData::rank),
      Tabrel::QX::Bind(&WeaponData::name_idx),
  };
  return fields;
}

void WeaponData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<WeaponData>(WeaponDataMap, WeaponDataList, isLoaded, forceReload);
}

}  // namespace DatabaseEquipment
