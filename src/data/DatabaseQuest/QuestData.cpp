// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseQuest/QuestData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseQuest {

// Stores the text ids of each quest kind in one shared table and leaves loading, live reload and
// write-back to the row templates.
bool QuestData::isLoaded = false;
// Look rows up with find: operator[] on an absent E_Quest value would insert a null pointer under
// that key, and later walks over the map would meet it.
std::map<QuestData::Key, std::shared_ptr<QuestData>> QuestData::QuestDataMap;
std::vector<std::shared_ptr<QuestData>> QuestData::QuestDataList;

const std::vector<Tabrel::QX::FieldBinding<QuestData>>& QuestData::Fields() {
  // The last two columns are bound although the game does not read them, because the list stands
  // for the sheet's columns and not for what the game uses.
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

void QuestData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<QuestData>(QuestDataMap, QuestDataList, std::move(onLoaded),
                                        updateCurrentData);
}

void QuestData::Write(const QuestData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<QuestData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseQuest
