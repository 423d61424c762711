#include "data/DatabaseDestructionBattle/DestructionBattleExpStageData.h"

#include "data/RowTable.h"

namespace DatabaseDestructionBattle {

bool DestructionBattleExpStageData::isLoaded = false;
std::map<DestructionBattleExpStageData::Key, std::shared_ptr<DestructionBattleExpStageData>>
    DestructionBattleExpStageData::DestructionBattleExpStageDataMap;
std::vector<std::shared_ptr<DestructionBattleExpStageData>>
    DestructionBattleExpStageData::DestructionBattleExpStageDataList;

const std::vector<Tabrel::QX::FieldBinding<DestructionBattleExpStageData>>&
DestructionBattleExpStageData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<DestructionBattleExpStageData>> fields = {
      Tabrel::QX::Bind(&DestructionBattleExpStageData::idx),
      Tabrel::QX::Bind(&DestructionBattleExpStageData::item_drop_amount),
      Tabrel::QX::Bind(&DestructionBattleExpStageData::enemy_hp),
  };
  return fields;
}

void DestructionBattleExpStageData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<DestructionBattleExpStageData>(
      DestructionBattleExpStageDataMap, DestructionBattleExpStageDataList, isLoaded, forceReload);
}

}  // namespace DatabaseDestructionBattle
