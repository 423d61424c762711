#include "data/DatabaseAttributeStoneBattle/BattleData.h"

namespace DatabaseAttributeStoneBattle {

const std::vector<Tabrel::QX::FieldBinding<BattleData>>& BattleData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<BattleData>> fields = {
      Tabrel::QX::Bind(&BattleData::key),
      Tabrel::QX::Bind(&BattleData::value),
  };
  return fields;
}

}  // namespace DatabaseAttributeStoneBattle
