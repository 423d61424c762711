// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseQuest/MainQuest.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseQuest {

// Holds the main-quest table in static storage and forwards each table operation to the shared row
// templates, handing them this class's containers. Loading, live reload and write-back have no
// logic of their own here; the column list is the part specific to this table. Both containers
// start empty, so a lookup made before a load finds no step.
bool MainQuest::isLoaded = false;
std::map<MainQuest::Key, std::shared_ptr<MainQuest>> MainQuest::MainQuestMap;
std::vector<std::shared_ptr<MainQuest>> MainQuest::MainQuestList;

const std::vector<Tabrel::QX::FieldBinding<MainQuest>>& MainQuest::Fields() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference. Swapping two entries still compiles, since they all have the same type, but the
  // list would then no longer follow the column order.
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

void MainQuest::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<MainQuest>(MainQuestMap, MainQuestList, isLoaded, forceReload);
}

void MainQuest::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<MainQuest>(MainQuestMap, MainQuestList, std::move(onLoaded),
                                        updateCurrentData);
}

void MainQuest::Write(const MainQuest& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<MainQuest>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseQuest
