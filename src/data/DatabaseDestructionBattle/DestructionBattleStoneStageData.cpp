#include "data/DatabaseDestructionBattle/DestructionBattleStoneStageData.h"

#include "data/RowTable.h"

namespace DatabaseDestructionBattle {

bool DestructionBattleStoneStageData::isLoaded = false;
std::map<DestructionBattleStoneStageData::Key, std::shared_ptr<DestructionBattleStoneStageData>>
    DestructionBattleStoneStageData::DestructionBattleStoneStageDataMap;
std::vector<std::shared_ptr<DestructionBattleStoneStageData>>
    DestructionBattleStoneStageData::DestructionBattleStoneStageDataList;

const std::vector<Tabrel::QX::FieldBinding<DestructionBattleStoneStageData>>&
DestructionBattleStoneStageData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<DestructionBattleStoneStageData>> fields = {
      Tabrel::QX::Bind(&DestructionBattleStoneStageData::idx),
      Tabrel::QX::Bind(&DestructionBattleStoneStageData::item_drop_amount),
      Tabrel::QX::Bind(&DestructionBattleStoneStageData::enemy_hp),
  };
  return fields;
}

void DestructionBattleStoneStageData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<DestructionBattleStoneStageData>(DestructionBattleStoneStageDataMap,
                                                            DestructionBattleStoneStageDataList,
                                                            isLoaded, forceReload);
}

}  // namespace DatabaseDestructionBattle
