// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseGacha/CardGachaData.h"

#include "data/SheetRowTable.h"

namespace DatabaseGacha {

const std::vector<Tabrel::QX::FieldBinding<CardGachaData>>& CardGachaData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CardGachaData>> fields = {
      Tabrel::QX::Bind(&CardGachaData::idx),
      Tabrel::QX::Bind(&CardGachaData::box_idx),
      Tabrel::QX::Bind(&CardGachaData::item_idx),
      Tabrel::QX::Bind(&CardGachaData::item_rate),
  };
  return fields;
}

void CardGachaData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<CardGachaData>(CardGachaDataMap, CardGachaDataList,
                                            std::move(onLoaded), updateCurrentData);
}

void CardGachaData::Write(const CardGachaData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<CardGachaData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseGacha
