#include "data/DatabaseStage/TierBattleEnemyData.h"

#include "data/RowTable.h"

namespace DatabaseStage {

bool TierBattleEnemyData::isLoaded = false;
std::map<TierBattleEnemyData::Key, std::shared_ptr<TierBattleEnemyData>>
    TierBattleEnemyData::TierBattleEnemyDataMap;
std::vector<std::shared_ptr<TierBattleEnemyData>> TierBattleEnemyData::TierBattleEnemyDataList;

const std::vector<Tabrel::QX::FieldBinding<TierBattleEnemyData>>& TierBattleEnemyData::Fields() {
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

}  // namespace DatabaseStage
