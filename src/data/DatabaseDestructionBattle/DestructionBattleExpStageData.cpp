#include "data/DatabaseDestructionBattle/DestructionBattleExpStageData.h"

namespace DatabaseDestructionBattle {

const std::vector<Tabrel::QX::FieldBinding<DestructionBattleExpStageData>>&
DestructionBattleExpStageData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<DestructionBattleExpStageData>> fields = {
      Tabrel::QX::Bind(&DestructionBattleExpStageData::idx),
      Tabrel::QX::Bind(&DestructionBattleExpStageData::item_drop_amount),
      Tabrel::QX::Bind(&DestructionBattleExpStageData::enemy_hp),
  };
  return fields;
}

}  // namespace DatabaseDestructionBattle
