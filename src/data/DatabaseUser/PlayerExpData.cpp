#include "data/DatabaseUser/PlayerExpData.h"

namespace DatabaseUser {

const std::vector<Tabrel::QX::FieldBinding<PlayerExpData>>& PlayerExpData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<PlayerExpData>> fields = {
      Tabrel::QX::Bind(&PlayerExpData::idx),
      Tabrel::QX::Bind(&PlayerExpData::exp_accumalated),
      Tabrel::QX::Bind(&PlayerExpData::exp_need),
      Tabrel::QX::Bind(&PlayerExpData::level_up_reward),
  };
  return fields;
}

}  // namespace DatabaseUser
