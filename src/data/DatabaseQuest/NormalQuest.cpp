#include "data/DatabaseQuest/NormalQuest.h"

#include "data/RowTable.h"

namespace DatabaseQuest {

bool NormalQuest::isLoaded = false;
std::map<NormalQuest::Key, std::shared_ptr<NormalQuest>> NormalQuest::NormalQuestMap;
std::vector<std::shared_ptr<NormalQuest>> NormalQuest::NormalQuestList;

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

void NormalQuest::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<NormalQuest>(NormalQuestMap, NormalQuestList, isLoaded, forceReload);
}

}  // namespace DatabaseQuest
