// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseDestructionBattle/DestructionBattleGoldStageData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseDestructionBattle {

// Holds the gold stage rows in static containers of its own, with the same three columns as the
// exp stage table. Load fills them through the row template, LoadFromGoogle passes the same
// containers with a callback, and Write forwards one row. The tables have separate types, so a row
// of one cannot be passed where the other is expected.
bool DestructionBattleGoldStageData::isLoaded = false;
// The map is built during static initialisation, so code that runs before main in another source
// file should not call Load; the map might not be constructed yet.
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

void DestructionBattleGoldStageData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded,
                                                    bool updateCurrentData) {
  // The flag isLoaded is not among the arguments, unlike in Load; updateCurrentData is passed on
  // unchanged.
  Tabrel::QX::ReloadRowTable<DestructionBattleGoldStageData>(
      DestructionBattleGoldStageDataMap, DestructionBattleGoldStageDataList, std::move(onLoaded),
      updateCurrentData);
}

void DestructionBattleGoldStageData::Write(const DestructionBattleGoldStageData& data,
                                           std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<DestructionBattleGoldStageData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseDestructionBattle
