#include "data/DatabaseGacha/HorseGachaLevelData.h"

#include "data/RowTable.h"

namespace DatabaseGacha {

bool HorseGachaLevelData::isLoaded = false;
std::map<HorseGachaLevelData::Key, std::shared_ptr<HorseGachaLevelData>>
    HorseGachaLevelData::HorseGachaLevelDataMap;
std::vector<std::shared_ptr<HorseGachaLevelData>> HorseGachaLevelData::HorseGachaLevelDataList;

const std::vector<Tabrel::QX::FieldBinding<HorseGachaLevelData>>& HorseGachaLevelData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<HorseGachaLevelData>> fields = {
      Tabrel::QX::Bind(&HorseGachaLevelData::idx),
      Tabrel::QX::Bind(&HorseGachaLevelData::horse_gacha_levelup_count),
      Tabrel::QX::Bind(&HorseGachaLevelData::horse_gacha_levelup_reward_idx),
      Tabrel::QX::Bind(&HorseGachaLevelData::horse_gacha_levelup_reward_amount),
  };
  return fields;
}

void HorseGachaLevelData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<HorseGachaLevelData>(HorseGachaLevelDataMap, HorseGachaLevelDataList,
                                                isLoaded, forceReload);
}

}  // namespace DatabaseGacha
