// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseQuest/DailyQuest.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseQuest {

// Keeps the daily quest rows and links them to the shared row-table templates. The key is the
// quest kind itself, not a separate row number, so the map can hold only one row for each kind.
// Load, LoadFromGoogle and Write pass their arguments straight through to the template for
// DailyQuest.
bool DailyQuest::isLoaded = false;
std::map<DailyQuest::Key, std::shared_ptr<DailyQuest>> DailyQuest::DailyQuestMap;
std::vector<std::shared_ptr<DailyQuest>> DailyQuest::DailyQuestList;

// quest_idx stands first because the first column is the key; order is an ordinary column and does
// not affect the map's sorting.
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

// The result is delivered through onLoaded, since the function itself returns nothing.
void DailyQuest::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<DailyQuest>(DailyQuestMap, DailyQuestList, std::move(onLoaded),
                                         updateCurrentData);
}

void DailyQuest::Write(const DailyQuest& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<DailyQuest>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseQuest
