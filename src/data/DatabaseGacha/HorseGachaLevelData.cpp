#include "data/DatabaseGacha/HorseGachaLevelData.h"

namespace DatabaseGacha {

const std::vector<Tabrel::QX::FieldBinding<HorseGachaLevelData>>& HorseGachaLevelData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<HorseGachaLevelData>> fields = {
      Tabrel::QX::Bind(&HorseGachaLevelData::idx),
      Tabrel::QX::Bind(&HorseGachaLevelData::horse_gacha_levelup_count),
      Tabrel::QX::Bind(&HorseGachaLevelData::horse_gacha_levelup_reward_idx),
      Tabrel::QX::Bind(&HorseGachaLevelData::horse_gacha_levelup_reward_amount),
  };
  return fields;
}

}  // namespace DatabaseGacha
