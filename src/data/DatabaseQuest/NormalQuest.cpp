// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseQuest/NormalQuest.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseQuest {

// Keeps one program-wide set of repeatable-quest rows, as a map by quest kind beside a list, and
// passes both to the shared templates that load and reload them.
bool NormalQuest::isLoaded = false;
std::map<NormalQuest::Key, std::shared_ptr<NormalQuest>> NormalQuest::NormalQuestMap;
std::vector<std::shared_ptr<NormalQuest>> NormalQuest::NormalQuestList;

// With a quest_count of 10 and a quest_reward_amount of 5, progress of 25 has reached two
// multiples of the goal and pays 10. The member's default of 0 gives no usable goal, so this
// column needs a value in each row.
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

void NormalQuest::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  // The callback was taken by value, so moving it on spares a second copy; do not use onLoaded
  // after this call.
  Tabrel::QX::ReloadRowTable<NormalQuest>(NormalQuestMap, NormalQuestList, std::move(onLoaded),
                                          updateCurrentData);
}

void NormalQuest::Write(const NormalQuest& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<NormalQuest>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseQuest
