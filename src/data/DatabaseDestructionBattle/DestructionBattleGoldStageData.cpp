#include "data/DatabaseDestructionBattle/DestructionBattleGoldStageData.h"

#include "data/RowTable.h"

namespace DatabaseDestructionBattle {

bool DestructionBattleGoldStageData::isLoaded = false;
std::map<DestructionBattleGoldStageData::Key, std::shared_ptr<DestructionBattleGoldStageData>>
    DestructionBattleGoldStageData::DestructionBattleGoldStageDataMap;
std::vector<std::shared_ptr<DestructionBattleGoldStageData>>
    DestructionBattleGoldStageData::DestructionBattleGoldStageDataList;

const std::vector<Tabrel::QX::FieldBinding<DestructionBattleGoldStageData>>&
DestructionBattleGoldStageData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<DestructionBattleGoldStageData>> fields = {
      Tabrel::QX::Bind(&DestructionBattleGoldStageData::idx),
      Tabrel::QX::Bind(&DestructionBattleGoldStageData::item_drop_amount),
      Tabrel::QX::Bind(&DestructionBattleGoldStageData::enemy_hp),
  };
  return fields;
}

void DestructionBattleGoldStageData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<DestructionBattleGoldStageData>(
      DestructionBattleGoldStageDataMap, DestructionBattleGoldStageDataList, isLoaded, forceReload);
}

}  // namespace DatabaseDestructionBattle
