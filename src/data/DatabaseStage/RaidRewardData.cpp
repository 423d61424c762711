#include "data/DatabaseStage/RaidRewardData.h"

#include "data/RowTable.h"

namespace DatabaseStage {

bool RaidRewardData::isLoaded = false;
std::map<RaidRewardData::Key, std::shared_ptr<RaidRewardData>> RaidRewardData::RaidRewardDataMap;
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
  Tabrel::QX::LoadRowTable<RaidRewardData>(RaidRewardDataMap, RaidRewardDataList, isLoaded,
                                           forceReload);
}

}  // namespace DatabaseStage
