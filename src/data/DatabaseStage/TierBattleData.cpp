#include "data/DatabaseStage/TierBattleData.h"

namespace DatabaseStage {

const std::vector<Tabrel::QX::FieldBinding<TierBattleData>>& TierBattleData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<TierBattleData>> fields = {
      Tabrel::QX::Bind(&TierBattleData::idx),
      Tabrel::QX::Bind(&TierBattleData::tier),
      Tabrel::QX::Bind(&TierBattleData::group_idx),
      Tabrel::QX::Bind(&TierBattleData::wave),
      Tabrel::QX::Bind(&TierBattleData::normal_enemy_count),
      Tabrel::QX::Bind(&TierBattleData::boss_enemy_count),
      Tabrel::QX::Bind(&TierBattleData::map_number),
  };
  return fields;
}

}  // namespace DatabaseStage
