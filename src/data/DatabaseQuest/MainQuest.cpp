#include "data/DatabaseQuest/MainQuest.h"

namespace DatabaseQuest {

const std::vector<Tabrel::QX::FieldBinding<MainQuest>>& MainQuest::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<MainQuest>> fields = {
      Tabrel::QX::Bind(&MainQuest::idx),
      Tabrel::QX::Bind(&MainQuest::quest_idx),
      Tabrel::QX::Bind(&MainQuest::quest_count),
      Tabrel::QX::Bind(&MainQuest::main_quest_title_idx),
      Tabrel::QX::Bind(&MainQuest::main_quest_explain_idx),
      Tabrel::QX::Bind(&MainQuest::quest_mini_string_idx),
      Tabrel::QX::Bind(&MainQuest::quest_reward_idx),
      Tabrel::QX::Bind(&MainQuest::quest_reward_amount),
  };
  return fields;
}

}  // namespace DatabaseQuest
