// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseStage/TierBattleData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseStage {

// Keeps the promotion battle rows in static containers shared by all users of the class, with Load
// and LoadFromGoogle both passing those containers to a template and Write passing a single row
// instead.
bool TierBattleData::isLoaded = false;
// A map has room for one row per idx, so two rows with the same idx cannot both stand in it, while
// the vector sets no such limit.
std::map<TierBattleData::Key, std::shared_ptr<TierBattleData>> TierBattleData::TierBattleDataMap;
std::vector<std::shared_ptr<TierBattleData>> TierBattleData::TierBattleDataList;

const std::vector<Tabrel::QX::FieldBinding<TierBattleData>>& TierBattleData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<TierBattleData>> fields = {
      Tabrel::QX::Bind(&TierBattleData::idx),
      Tabrel::QX::Bind(&TierBattleData::tier),
      Tabrel::QX::Bind(&TierBattleData::group_idx),
      Tabrel::QX::Bind(&TierBattleData::wave),
      Tabrel::QX::Bind(&TierBattleData::normal_enemy_count),
      Tabrel::QX::Bind(&TierBattleData::boss_enemy_count),
      Tabrel::QX::Bind(&TierBattleData::map_number),
  };
  return fields;
}

void TierBattleData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<TierBattleData>(TierBattleDataMap, TierBattleDataList, isLoaded,
                                           forceReload);
}

void TierBattleData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  // Unlike Load, this call does not pass isLoaded; updateCurrentData, false unless the caller sets
  // it, goes through unchanged.
  Tabrel::QX::ReloadRowTable<TierBattleData>(TierBattleDataMap, TierBattleDataList,
                                             std::move(onLoaded), updateCurrentData);
}

void TierBattleData::Write(const TierBattleData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<TierBattleData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseStage
