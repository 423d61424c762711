// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseDestructionBattle/DestructionBattleExpStageData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseDestructionBattle {

// Holds the stage rows of one destruction battle table, each giving a drop amount and an enemy hp
// for a stage key. Load and LoadFromGoogle pass the same static map and list to the row templates,
// so both act on one shared table. These statics belong to this class alone, so loading this table
// does not mark the gold stage table as loaded.
bool DestructionBattleExpStageData::isLoaded = false;
std::map<DestructionBattleExpStageData::Key, std::shared_ptr<DestructionBattleExpStageData>>
DestructionBattleExpStageData::DestructionBattleExpStageDataMap;
// Unlike the map, a list can hold two rows with the same key, so the two containers need not have
// equal sizes if the sheet repeats an idx.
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
  // No check of isLoaded is made here; the flag and forceReload go on together, and the template
  // decides what to do with them.
  Tabrel::QX::LoadRowTable<DestructionBattleExpStageData>(
      DestructionBattleExpStageDataMap, DestructionBattleExpStageDataList, isLoaded, forceReload);
}

void DestructionBattleExpStageData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded,
                                                   bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<DestructionBattleExpStageData>(DestructionBattleExpStageDataMap,
                                                            DestructionBattleExpStageDataList,
                                                            std::move(onLoaded), updateCurrentData);
}

void DestructionBattleExpStageData::Write(const DestructionBattleExpStageData& data,
                                          std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<DestructionBattleExpStageData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseDestructionBattle
