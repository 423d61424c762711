#include "data/DatabaseGacha/WeaponGachaData.h"

#include "data/RowTable.h"

namespace DatabaseGacha {

bool WeaponGachaData::isLoaded = false;
std::map<WeaponGachaData::Key, std::shared_ptr<WeaponGachaData>>
    WeaponGachaData::WeaponGachaDataMap;
std::vector<std::shared_ptr<WeaponGachaData>> WeaponGachaData::WeaponGachaDataList;

const std::vector<Tabrel::QX::FieldBinding<WeaponGachaData>>& WeaponGachaData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<WeaponGachaData>> fields = {
      Tabrel::QX::Bind(&WeaponGachaData::idx),
      Tabrel::QX::Bind(&WeaponGachaData::box_idx),
      Tabrel::QX::Bind(&WeaponGachaData::item_idx),
      Tabrel::QX::Bind(&WeaponGachaData::item_rate),
  };
  return fields;
}

void WeaponGachaData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<WeaponGachaData>(WeaponGachaDataMap, WeaponGachaDataList, isLoaded,
                                            forceReload);
}

}  // namespace DatabaseGacha
