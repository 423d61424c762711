// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseStore/BattlePassRewardData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseStore {

// Stores the reward rows of the battle passes and describes their columns for the shared row-table
// templates, to which the loading, reloading and writing methods forward, so a change to how those
// steps work belongs in the templates and would reach the other tables that use them.
bool BattlePassRewardData::isLoaded = false;
std::map<BattlePassRewardData::Key, std::shared_ptr<BattlePassRewardData>>
BattlePassRewardData::BattlePassRewardDataMap;
std::vector<std::shared_ptr<BattlePassRewardData>> BattlePassRewardData::BattlePassRewardDataList;

const std::vector<Tabrel::QX::FieldBinding<BattlePassRewardData>>& BattlePassRewardData::Fields() {
  // The entries have a fixed order with idx first, so moving one changes the position of its
  // column in the returned list.
  static const std::vector<Tabrel::QX::FieldBinding<BattlePassRewardData>> fields = {
      Tabrel::QX::Bind(&BattlePassRewardData::idx),
      Tabrel::QX::Bind(&BattlePassRewardData::pass_levelup_group_idx),
      Tabrel::QX::Bind(&BattlePassRewardData::level),
      Tabrel::QX::Bind(&BattlePassRewardData::goal_count),
      Tabrel::QX::Bind(&BattlePassRewardData::free_reward),
      Tabrel::QX::Bind(&BattlePassRewardData::premium_reward),
  };
  return fields;
}

void BattlePassRewardData::Load(bool forceReload) {
  // forceReload and isLoaded travel together, leaving the template to weigh one against the other.
  Tabrel::QX::LoadRowTable<BattlePassRewardData>(BattlePassRewardDataMap, BattlePassRewardDataList,
                                                 isLoaded, forceReload);
}

void BattlePassRewardData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded,
                                          bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<BattlePassRewardData>(
      BattlePassRewardDataMap, BattlePassRewardDataList, std::move(onLoaded), updateCurrentData);
}

void BattlePassRewardData::Write(const BattlePassRewardData& data,
                                 std::function<void()> onWriteCallback) {
  // Moving the by-value callback avoids a second copy of the std::function and whatever it
  // captured.
  Tabrel::QX::WriteRow<BattlePassRewardData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseStore
