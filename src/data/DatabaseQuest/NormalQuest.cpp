#include "data/DatabaseQuest/NormalQuest.h"

namespace DatabaseQuest {

const std::vector<Tabrel::QX::FieldBinding<NormalQuest>>& NormalQuest::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<NormalQuest>> fields = {
      Tabrel::QX::Bind(&NormalQuest::quest_idx),
      Tabrel::QX::Bind(&NormalQuest::order),
      Tabrel::QX::Bind(&NormalQuest::quest_count),
      Tabrel::QX::Bind(&NormalQuest::quest_reward_idx),
      Tabrel::QX::Bind(&NormalQuest::quest_reward_amount),
  };
  return fields;
}

}  // namespace DatabaseQuest
