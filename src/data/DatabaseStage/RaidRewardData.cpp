#include "data/DatabaseStage/RaidRewardData.h"

namespace DatabaseStage {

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

}  // namespace DatabaseStage
