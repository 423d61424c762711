// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseAttributeStoneBattle/BattleData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseAttributeStoneBattle {

// Keeps the battle's named tuning values in a static map and list that Load and LoadFromGoogle
// pass to the row templates. Because the key is a std::string, the map orders and matches names
// character by character, so a difference in case or a stray space makes a different key. Write
// sends out one name and value pair.
bool BattleData::isLoaded = false;
std::map<BattleData::Key, std::shared_ptr<BattleData>> BattleData::BattleDataMap;
std::vector<std::shared_ptr<BattleData>> BattleData::BattleDataList;

const std::vector<Tabrel::QX::FieldBinding<BattleData>>& BattleData::Fields() {
  // The text key is bound the same way as the float value; the position of key at the front marks
  // it as the key column.
  static const std::vector<Tabrel::QX::FieldBinding<BattleData>> fields = {
      Tabrel::QX::Bind(&BattleData::key),
      Tabrel::QX::Bind(&BattleData::value),
  };
  return fields;
}

void BattleData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<BattleData>(BattleDataMap, BattleDataList, isLoaded, forceReload);
}

void BattleData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<BattleData>(BattleDataMap, BattleDataList, std::move(onLoaded),
                                         updateCurrentData);
}

void BattleData::Write(const BattleData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<BattleData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseAttributeStoneBattle
