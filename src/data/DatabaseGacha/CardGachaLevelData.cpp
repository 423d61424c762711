#include "data/DatabaseGacha/CardGachaLevelData.h"

#include "data/RowTable.h"

namespace DatabaseGacha {

bool CardGachaLevelData::isLoaded = false;
std::map<CardGachaLevelData::Key, std::shared_ptr<CardGachaLevelData>>
    CardGachaLevelData::CardGachaLevelDataMap;
std::vector<std::shared_ptr<CardGachaLevelData>> CardGachaLevelData::CardGachaLevelDataList;

const std::vector<Tabrel::QX::FieldBinding<CardGachaLevelData>>& CardGachaLevelData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CardGachaLevelData>> fields = {
      Tabrel::QX::Bind(&CardGachaLevelData::idx),
      Tabrel::QX::Bind(&CardGachaLevelData::card_gacha_levelup_count),
      Tabrel::QX::Bind(&CardGachaLevelData::card_gacha_levelup_reward_idx),
      Tabrel::QX::Bind(&CardGachaLevelData::card_gacha_levelup_reward_amount),
  };
  return fields;
}

void CardGachaLevelData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<CardGachaLevelData>(CardGachaLevelDataMap, CardGachaLevelDataList,
                                               isLoaded, forceReload);
}

}  // namespace DatabaseGacha
