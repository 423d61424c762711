// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseGacha/TreasureGachaData.h"

#include "data/SheetRowTable.h"

namespace DatabaseGacha {

const std::vector<Tabrel::QX::FieldBinding<TreasureGachaData>>& TreasureGachaData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<TreasureGachaData>> fields = {
      Tabrel::QX::Bind(&TreasureGachaData::idx),
      Tabrel::QX::Bind(&TreasureGachaData::box_idx),
      Tabrel::QX::Bind(&TreasureGachaData::item_idx),
      Tabrel::QX::Bind(&TreasureGachaData::item_rate),
  };
  return fields;
}

void TreasureGachaData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<TreasureGachaData>(TreasureGachaDataMap, TreasureGachaDataList,
                                                std::move(onLoaded), updateCurrentData);
}

void TreasureGachaData::Write(const TreasureGachaData& data,
                              std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<TreasureGachaData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseGacha
