// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseStage/RaidRewardData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseStage {

// Defines the static storage for the ranking bands and passes it to the shared loading and
// reloading templates, so the methods here make no decisions of their own.
bool RaidRewardData::isLoaded = false;
std::map<RaidRewardData::Key, std::shared_ptr<RaidRewardData>> RaidRewardData::RaidRewardDataMap;
// Both containers hold shared pointers, so a band that a caller still holds stays alive even when
// its entry leaves the map or the list.
std::vector<std::shared_ptr<RaidRewardData>> RaidRewardData::RaidRewardDataList;

const std::vector<Tabrel::QX::FieldBinding<RaidRewardData>>& RaidRewardData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<RaidRewardData>> fields = {
      Tabrel::QX::Bind(&RaidRewardData::idx),
      Tabrel::QX::Bind(&RaidRewardData::ranking_min),
      Tabrel::QX::Bind(&RaidRewardData::ranking_max),
      Tabrel::QX::Bind(&RaidRewardData::currency_type),
      Tabrel::QX::Bind(&RaidRewardData::reward_amount),
  };
  return fields;
}

void RaidRewardData::Load(bool forceReload) {
  // isLoaded is handed over without a test here, so a call with forceReload false still reaches
  // the template.
  Tabrel::QX::LoadRowTable<RaidRewardData>(RaidRewardDataMap, RaidRewardDataList, isLoaded,
                                           forceReload);
}

void RaidRewardData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<RaidRewardData>(RaidRewardDataMap, RaidRewardDataList,
                                             std::move(onLoaded), updateCurrentData);
}

void RaidRewardData::Write(const RaidRewardData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<RaidRewardData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseStage
