#include "data/DatabaseStore/BattlePassRewardData.h"

namespace DatabaseStore {

const std::vector<Tabrel::QX::FieldBinding<BattlePassRewardData>>& BattlePassRewardData::Fields() {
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

}  // namespace DatabaseStore
