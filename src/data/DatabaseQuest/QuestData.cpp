#include "data/DatabaseQuest/QuestData.h"

#include "data/RowTable.h"

namespace DatabaseQuest {

bool QuestData::isLoaded = false;
std::map<QuestData::Key, std::shared_ptr<QuestData>> QuestData::QuestDataMap;
std::vector<std::shared_ptr<QuestData>> QuestData::QuestDataList;

const std::vector<Tabrel::QX::FieldBinding<QuestData>>& QuestData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<QuestData>> fields = {
      Tabrel::QX::Bind(&QuestData::idx),
      Tabrel::QX::Bind(&QuestData::quest_name_string_idx),
      Tabrel::QX::Bind(&QuestData::quest_explain_string_idx),
      Tabrel::QX::Bind(&QuestData::daily),
      Tabrel::QX::Bind(&QuestData::normal),
  };
  return fields;
}

void QuestData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<QuestData>(QuestDataMap, QuestDataList, isLoaded, forceReload);
}

}  // namespace DatabaseQuest
