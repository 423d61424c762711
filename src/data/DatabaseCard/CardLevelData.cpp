// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseCard/CardLevelData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseCard {

// Holds the stone costs of card levels as one static table, keyed by a number that combines grade
// and level. Load and LoadFromGoogle give the same map and list to the row templates, and Write
// forwards one row with its callback.
bool CardLevelData::isLoaded = false;
std::map<CardLevelData::Key, std::shared_ptr<CardLevelData>> CardLevelData::CardLevelDataMap;
std::vector<std::shared_ptr<CardLevelData>> CardLevelData::CardLevelDataList;

const std::vector<Tabrel::QX::FieldBinding<CardLevelData>>& CardLevelData::Fields() {
  // idx comes from its own column and is not derived from the next two. Grade 3 at level 25 has
  // the key 3 x 1000 + 25 = 3025; levels must stay below 1000, since grade 3 at level 1000 would
  // give 4000, the same key as grade 4 at level 0.
  static const std::vector<Tabrel::QX::FieldBinding<CardLevelData>> fields = {
      Tabrel::QX::Bind(&CardLevelData::idx),
      Tabrel::QX::Bind(&CardLevelData::grade),
      Tabrel::QX::Bind(&CardLevelData::level),
      Tabrel::QX::Bind(&CardLevelData::levelup_currency_amount),
  };
  return fields;
}

void CardLevelData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<CardLevelData>(CardLevelDataMap, CardLevelDataList, isLoaded,
                                          forceReload);
}

void CardLevelData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<CardLevelData>(CardLevelDataMap, CardLevelDataList,
                                            std::move(onLoaded), updateCurrentData);
}

void CardLevelData::Write(const CardLevelData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<CardLevelData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseCard
