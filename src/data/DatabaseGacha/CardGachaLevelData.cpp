#include "data/DatabaseGacha/CardGachaLevelData.h"

namespace DatabaseGacha {

const std::vector<Tabrel::QX::FieldBinding<CardGachaLevelData>>& CardGachaLevelData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CardGachaLevelData>> fields = {
      Tabrel::QX::Bind(&CardGachaLevelData::idx),
      Tabrel::QX::Bind(&CardGachaLevelData::card_gacha_levelup_count),
      Tabrel::QX::Bind(&CardGachaLevelData::card_gacha_levelup_reward_idx),
      Tabrel::QX::Bind(&CardGachaLevelData::card_gacha_levelup_reward_amount),
  };
  return fields;
}

}  // namespace DatabaseGacha
