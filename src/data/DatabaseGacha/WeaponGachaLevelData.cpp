#include "data/DatabaseGacha/WeaponGachaLevelData.h"

namespace DatabaseGacha {

const std::vector<Tabrel::QX::FieldBinding<WeaponGachaLevelData>>& WeaponGachaLevelData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<WeaponGachaLevelData>> fields = {
      Tabrel::QX::Bind(&WeaponGachaLevelData::idx),
      Tabrel::QX::Bind(&WeaponGachaLevelData::weapon_gacha_levelup_count),
      Tabrel::QX::Bind(&WeaponGachaLevelData::weapon_gacha_levelup_reward_idx),
      Tabrel::QX::Bind(&WeaponGachaLevelData::weapon_gacha_levelup_reward_amount),
  };
  return fields;
}

}  // namespace DatabaseGacha
