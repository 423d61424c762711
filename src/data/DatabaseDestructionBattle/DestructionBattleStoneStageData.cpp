// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseDestructionBattle/DestructionBattleStoneStageData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseDestructionBattle {

// Holds the loaded stone stages and connects the row type to the shared table helpers. Load,
// LoadFromGoogle and Write each forward to a Tabrel::QX template, so the table's own contribution
// is its field list and its static storage. The map and the list both hold shared_ptr, so a row
// pointer that a caller has copied stays valid even after the containers change.
bool DestructionBattleStoneStageData::isLoaded = false;
std::map<DestructionBattleStoneStageData::Key, std::shared_ptr<DestructionBattleStoneStageData>>
DestructionBattleStoneStageData::DestructionBattleStoneStageDataMap;
std::vector<std::shared_ptr<DestructionBattleStoneStageData>>
DestructionBattleStoneStageData::DestructionBattleStoneStageDataList;

// Built on the first call and then returned by reference, so callers share one vector. The
// bindings keep the column order with the key idx first; enemy_hp is bound as text because its
// number may not fit an int.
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

// The callback is taken by value and moved on, which avoids a second copy of the std::function.
// Unlike Load, this call does not hand over isLoaded.
void DestructionBattleStoneStageData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded,
                                                     bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<DestructionBattleStoneStageData>(
      DestructionBattleStoneStageDataMap, DestructionBattleStoneStageDataList, std::move(onLoaded),
      updateCurrentData);
}

void DestructionBattleStoneStageData::Write(const DestructionBattleStoneStageData& data,
                                            std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<DestructionBattleStoneStageData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseDestructionBattle
