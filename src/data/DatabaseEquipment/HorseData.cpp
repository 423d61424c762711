// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseEquipment/HorseData.h"

#include "data/SheetRowTable.h"

namespace DatabaseEquipment {

const std::vector<Tabrel::QX::FieldBinding<HorseData>>& HorseData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<HorseData>> fields = {
      Tabrel::QX::Bind(&HorseData::idx),
      Tabrel::QX::Bind(&HorseData::rank),
      Tabrel::QX::Bind(&HorseData::name_idx),
  };
  return fields;
}

void HorseData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<HorseData>(HorseDataMap, HorseDataList, std::move(onLoaded),
                                        updateCurrentData);
}

void HorseData::Write(const HorseData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<HorseData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseEquipment
