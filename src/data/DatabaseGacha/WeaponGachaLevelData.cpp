#include "data/DatabaseGacha/WeaponGachaLevelData.h"

#include "data/RowTable.h"

namespace DatabaseGacha {

bool WeaponGachaLevelData::isLoaded = false;
std::map<WeaponGachaLevelData::Key, std::shared_ptr<WeaponGachaLevelData>>
    WeaponGachaLevelData::WeaponGachaLevelDataMap;
std::vector<std::shared_ptr<WeaponGachaLevelData>> WeaponGachaLevelData::WeaponGachaLevelDataList;

const std::vector<Tabrel::QX::FieldBinding<WeaponGachaLevelData>>& WeaponGachaLevelData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<WeaponGachaLevelData>> fields = {
      Tabrel::QX::Bind(&WeaponGachaLevelData::idx),
      Tabrel::QX::Bind(&WeaponGachaLevelData::weapon_gacha_levelup_count),
      Tabrel::QX::Bind(&WeaponGachaLevelData::weapon_gacha_levelup_reward_idx),
      Tabrel::QX::Bind(&WeaponGachaLevelData::weapon_gacha_levelup_reward_amount),
  };
  return fields;
}

void WeaponGachaLevelData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<WeaponGachaLevelData>(WeaponGachaLevelDataMap, WeaponGachaLevelDataList,
                                                 isLoaded, forceReload);
}

}  // namespace DatabaseGacha
