#include "data/DatabaseQuest/QuestData.h"

namespace DatabaseQuest {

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

}  // namespace DatabaseQuest
