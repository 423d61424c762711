// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseGacha/CardGachaLevelData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseGacha {

// Storage for the card gacha level rows, with forwarding calls to the shared table helpers for
// loading, reloading and writing. Besides its idx, a row carries a level-up count and a reward
// given as an item index and an amount.
bool CardGachaLevelData::isLoaded = false;
std::map<CardGachaLevelData::Key, std::shared_ptr<CardGachaLevelData>>
CardGachaLevelData::CardGachaLevelDataMap;
std::vector<std::shared_ptr<CardGachaLevelData>> CardGachaLevelData::CardGachaLevelDataList;

// The member pointers tie the bindings to the class at compile time, so renaming or removing a
// member breaks the build here rather than at load time.
const std::vector<Tabrel::QX::FieldBinding<CardGachaLevelData>>& CardGachaLevelData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CardGachaLevelData>> fields = {
      Tabrel::QX::Bind(&CardGachaLevelData::idx),
      Tabrel::QX::Bind(&CardGachaLevelData::card_gacha_levelup_count),
      Tabrel::QX::Bind(&CardGachaLevelData::card_gacha_levelup_reward_idx),
      Tabrel::QX::Bind(&CardGachaLevelData::card_gacha_levelup_reward_amount),
  };
  return fields;
}

void CardGachaLevelData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<CardGachaLevelData>(CardGachaLevelDataMap, CardGachaLevelDataList,
                                               isLoaded, forceReload);
}

void CardGachaLevelData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<CardGachaLevelData>(CardGachaLevelDataMap, CardGachaLevelDataList,
                                                 std::move(onLoaded), updateCurrentData);
}

// Passes on just the row and the callback, so changing the loaded map or list is not requested
// here.
void CardGachaLevelData::Write(const CardGachaLevelData& data,
                               std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<CardGachaLevelData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseGacha
