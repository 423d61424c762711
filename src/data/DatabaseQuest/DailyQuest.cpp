#include "data/DatabaseQuest/DailyQuest.h"

namespace DatabaseQuest {

const std::vector<Tabrel::QX::FieldBinding<DailyQuest>>& DailyQuest::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<DailyQuest>> fields = {
      Tabrel::QX::Bind(&DailyQuest::quest_idx),
      Tabrel::QX::Bind(&DailyQuest::order),
      Tabrel::QX::Bind(&DailyQuest::quest_count),
      Tabrel::QX::Bind(&DailyQuest::quest_reward_idx),
      Tabrel::QX::Bind(&DailyQuest::quest_reward_amount),
  };
  return fields;
}

}  // namespace DatabaseQuest
