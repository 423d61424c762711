#include "data/DatabaseDestructionBattle/DestructionBattleGoldStageData.h"

namespace DatabaseDestructionBattle {

const std::vector<Tabrel::QX::FieldBinding<DestructionBattleGoldStageData>>&
DestructionBattleGoldStageData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<DestructionBattleGoldStageData>> fields = {
      Tabrel::QX::Bind(&DestructionBattleGoldStageData::idx),
      Tabrel::QX::Bind(&DestructionBattleGoldStageData::item_drop_amount),
      Tabrel::QX::Bind(&DestructionBattleGoldStageData::enemy_hp),
  };
  return fields;
}

}  // namespace DatabaseDestructionBattle
