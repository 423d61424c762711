#include "data/DatabaseStore/BattlePassData.h"

namespace DatabaseStore {

const std::vector<Tabrel::QX::FieldBinding<BattlePassData>>& BattlePassData::Fields() {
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

}  // namespace DatabaseStore
