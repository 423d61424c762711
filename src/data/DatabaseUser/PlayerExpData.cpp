// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseUser/PlayerExpData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseUser {

// Defines the static table of level-up requirements and rewards, keyed by the level reached, and
// forwards its loading, live reload and write-back to the shared row-table templates.
bool PlayerExpData::isLoaded = false;
std::map<PlayerExpData::Key, std::shared_ptr<PlayerExpData>> PlayerExpData::PlayerExpDataMap;
std::vector<std::shared_ptr<PlayerExpData>> PlayerExpData::PlayerExpDataList;

const std::vector<Tabrel::QX::FieldBinding<PlayerExpData>>& PlayerExpData::Fields() {
  // exp_need binds as a string because its digits can exceed an int: a need of 3000000000 is
  // already above the 32-bit limit of 2147483647. Code that uses it has to parse it as a big
  // integer.
  static const std::vector<Tabrel::QX::FieldBinding<PlayerExpData>> fields = {
      Tabrel::QX::Bind(&PlayerExpData::idx),
      Tabrel::QX::Bind(&PlayerExpData::exp_accumalated),
      Tabrel::QX::Bind(&PlayerExpData::exp_need),
      Tabrel::QX::Bind(&PlayerExpData::level_up_reward),
  };
  return fields;
}

void PlayerExpData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<PlayerExpData>(PlayerExpDataMap, PlayerExpDataList, isLoaded,
                                          forceReload);
}

void PlayerExpData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<PlayerExpData>(PlayerExpDataMap, PlayerExpDataList,
                                            std::move(onLoaded), updateCurrentData);
}

void PlayerExpData::Write(const PlayerExpData& data, std::function<void()> onWriteCallback) {
  // The row comes from the caller by const reference, so it need not be one held in
  // PlayerExpDataMap.
  Tabrel::QX::WriteRow<PlayerExpData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseUser
