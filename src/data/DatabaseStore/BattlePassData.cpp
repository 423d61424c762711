// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseStore/BattlePassData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseStore {

// Holds the battle pass rows in static containers and passes them to the shared row-table
// templates for loading and reloading, with the class as template argument so that its public
// members can be reached.
bool BattlePassData::isLoaded = false;
std::map<BattlePassData::Key, std::shared_ptr<BattlePassData>> BattlePassData::BattlePassDataMap;
std::vector<std::shared_ptr<BattlePassData>> BattlePassData::BattlePassDataList;

const std::vector<Tabrel::QX::FieldBinding<BattlePassData>>& BattlePassData::Fields() {
  // Pointers to members are bound, not values, so the list belongs to no single row and one copy
  // serves every BattlePassData object.
  static const std::vector<Tabrel::QX::FieldBinding<BattlePassData>> fields = {
      Tabrel::QX::Bind(&BattlePassData::idx),
      Tabrel::QX::Bind(&BattlePassData::type),
      Tabrel::QX::Bind(&BattlePassData::pass_tier),
      Tabrel::QX::Bind(&BattlePassData::list_count),
      Tabrel::QX::Bind(&BattlePassData::premium_release_package_idx),
      Tabrel::QX::Bind(&BattlePassData::reward_group_idx),
  };
  return fields;
}

void BattlePassData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<BattlePassData>(BattlePassDataMap, BattlePassDataList, isLoaded,
                                           forceReload);
}

void BattlePassData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<BattlePassData>(BattlePassDataMap, BattlePassDataList,
                                             std::move(onLoaded), updateCurrentData);
}

void BattlePassData::Write(const BattlePassData& data, std::function<void()> onWriteCallback) {
  // data is taken by const reference and need not be a row of BattlePassDataMap; this method does
  // not look it up there.
  Tabrel::QX::WriteRow<BattlePassData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseStore
