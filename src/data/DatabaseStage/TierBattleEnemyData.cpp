// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseStage/TierBattleEnemyData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseStage {

// Provides the static storage and the column list for the enemies of the promotion battle. Loading
// and live reload are given the same map and list, while write-back gets one row by const
// reference. The column list is made on demand, at the first call of Fields().
bool TierBattleEnemyData::isLoaded = false;
std::map<TierBattleEnemyData::Key, std::shared_ptr<TierBattleEnemyData>>
TierBattleEnemyData::TierBattleEnemyDataMap;
// The list keeps rows in the order they are added, which matters where the first row of a rank
// within a group is the one used; the map orders by idx instead.
std::vector<std::shared_ptr<TierBattleEnemyData>> TierBattleEnemyData::TierBattleEnemyDataList;

const std::vector<Tabrel::QX::FieldBinding<TierBattleEnemyData>>& TierBattleEnemyData::Fields() {
  // The function-local static is initialised once even if several threads make the first call
  // together, as C++11 and later guarantee.
  static const std::vector<Tabrel::QX::FieldBinding<TierBattleEnemyData>> fields = {
      Tabrel::QX::Bind(&TierBattleEnemyData::idx),
      Tabrel::QX::Bind(&TierBattleEnemyData::group_idx),
      Tabrel::QX::Bind(&TierBattleEnemyData::rank),
      Tabrel::QX::Bind(&TierBattleEnemyData::name_string_idx),
      Tabrel::QX::Bind(&TierBattleEnemyData::attribute),
      Tabrel::QX::Bind(&TierBattleEnemyData::grade),
      Tabrel::QX::Bind(&TierBattleEnemyData::nationality),
      Tabrel::QX::Bind(&TierBattleEnemyData::atk),
      Tabrel::QX::Bind(&TierBattleEnemyData::hp),
      Tabrel::QX::Bind(&TierBattleEnemyData::spd),
      Tabrel::QX::Bind(&TierBattleEnemyData::character_img1_name),
      Tabrel::QX::Bind(&TierBattleEnemyData::character_img2_name),
      Tabrel::QX::Bind(&TierBattleEnemyData::character_img3_name),
  };
  return fields;
}

void TierBattleEnemyData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<TierBattleEnemyData>(TierBattleEnemyDataMap, TierBattleEnemyDataList,
                                                isLoaded, forceReload);
}

void TierBattleEnemyData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded,
                                         bool updateCurrentData) {
  // The same two containers that Load fills in are passed here, and onLoaded is spent once it has
  // been moved.
  Tabrel::QX::ReloadRowTable<TierBattleEnemyData>(TierBattleEnemyDataMap, TierBattleEnemyDataList,
                                                  std::move(onLoaded), updateCurrentData);
}

void TierBattleEnemyData::Write(const TierBattleEnemyData& data,
                                std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<TierBattleEnemyData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseStage
