// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseCard/CardGradeData.h"

#include "data/SheetRowTable.h"

namespace DatabaseCard {

const std::vector<Tabrel::QX::FieldBinding<CardGradeData>>& CardGradeData::Fields() {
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

void CardGradeData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<CardGradeData>(CardGradeDataMap, CardGradeDataList,
                                            std::move(onLoaded), updateCurrentData);
}

void CardGradeData::Write(const CardGradeData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<CardGradeData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseCard
