#include "data/DatabaseAttributeStoneBattle/BattleData.h"

#include "data/RowTable.h"

namespace DatabaseAttributeStoneBattle {

bool BattleData::isLoaded = false;
std::map<BattleData::Key, std::shared_ptr<BattleData>> BattleData::BattleDataMap;
std::vector<std::shared_ptr<BattleData>> BattleData::BattleDataList;

const std::vector<Tabrel::QX::FieldBinding<BattleData>>& BattleData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<BattleData>> fields = {
      Tabrel::QX::Bind(&BattleData::key),
      Tabrel::QX::Bind(&BattleData::value),
  };
  return fields;
}

void BattleData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<BattleData>(BattleDataMap, BattleDataList, isLoaded, forceReload);
}

}  // namespace DatabaseAttributeStoneBattle
