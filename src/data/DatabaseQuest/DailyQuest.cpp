#include "data/DatabaseQuest/DailyQuest.h"

#include "data/RowTable.h"

namespace DatabaseQuest {

bool DailyQuest::isLoaded = false;
std::map<DailyQuest::Key, std::shared_ptr<DailyQuest>> DailyQuest::DailyQuestMap;
std::vector<std::shared_ptr<DailyQuest>> DailyQuest::DailyQuestList;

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

void DailyQuest::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<DailyQuest>(DailyQuestMap, DailyQuestList, isLoaded, forceReload);
}

}  // namespace DatabaseQuest
