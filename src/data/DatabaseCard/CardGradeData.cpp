// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseCard/CardGradeData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseCard {

// Keeps the level limits and upgrade costs in a static map and list, filled through Load or
// LoadFromGoogle by the shared row templates. A lookup joins grade and upgrade level into one int
// key, so the map needs no nested levels. Write sends out a single row.
bool CardGradeData::isLoaded = false;
std::map<CardGradeData::Key, std::shared_ptr<CardGradeData>> CardGradeData::CardGradeDataMap;
std::vector<std::shared_ptr<CardGradeData>> CardGradeData::CardGradeDataList;

const std::vector<Tabrel::QX::FieldBinding<CardGradeData>>& CardGradeData::Fields() {
  // idx is bound as a column of its own and is not computed here from grade and enforcement, so
  // the sheet must keep the three in step. Grade 3 at upgrade level 2, for example, needs idx 3 x
  // 100 + 2 = 302.
  static const std::vector<Tabrel::QX::FieldBinding<CardGradeData>> fields = {
      Tabrel::QX::Bind(&CardGradeData::idx),
      Tabrel::QX::Bind(&CardGradeData::grade),
      Tabrel::QX::Bind(&CardGradeData::enforcement),
      Tabrel::QX::Bind(&CardGradeData::card_max_level),
      Tabrel::QX::Bind(&CardGradeData::enforcement_price),
      Tabrel::QX::Bind(&CardGradeData::enforcement_card_price),
  };
  return fields;
}

void CardGradeData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<CardGradeData>(CardGradeDataMap, CardGradeDataList, isLoaded,
                                          forceReload);
}

void CardGradeData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<CardGradeData>(CardGradeDataMap, CardGradeDataList,
                                            std::move(onLoaded), updateCurrentData);
}

void CardGradeData::Write(const CardGradeData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<CardGradeData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseCard
