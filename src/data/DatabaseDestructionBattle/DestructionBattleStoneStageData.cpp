#include "data/DatabaseDestructionBattle/DestructionBattleStoneStageData.h"

namespace DatabaseDestructionBattle {

const std::vector<Tabrel::QX::FieldBinding<DestructionBattleStoneStageData>>&
DestructionBattleStoneStageData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<DestructionBattleStoneStageData>> fields = {
      Tabrel::QX::Bind(&DestructionBattleStoneStageData::idx),
      Tabrel::QX::Bind(&DestructionBattleStoneStageData::item_drop_amount),
      Tabrel::QX::Bind(&DestructionBattleStoneStageData::enemy_hp),
  };
  return fields;
}

}  // namespace DatabaseDestructionBattle
