// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseEquipment/HorseData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseEquipment {

// Static storage for the horse rows, with thin wrappers that pass it to the shared table helpers.
// Level prices and bonuses are not here but in HorseLevelData, whose rows carry the same rank
// number.
bool HorseData::isLoaded = false;
std::map<HorseData::Key, std::shared_ptr<HorseData>> HorseData::HorseDataMap;
std::vector<std::shared_ptr<HorseData>> HorseData::HorseDataList;

// Both idx and rank are bound although one follows from the other: item 301 has rank 1 and item
// 320 has rank 20, the remainder after dividing by 100.
const std::vector<Tabrel::QX::FieldBinding<HorseData>>& HorseData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<HorseData>> fields = {
      Tabrel::QX::Bind(&HorseData::idx),
      Tabrel::QX::Bind(&HorseData::rank),
      Tabrel::QX::Bind(&HorseData::name_idx),
  };
  return fields;
}

void HorseData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<HorseData>(HorseDataMap, HorseDataList, isLoaded, forceReload);
}

void HorseData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<HorseData>(HorseDataMap, HorseDataList, std::move(onLoaded),
                                        updateCurrentData);
}

void HorseData::Write(const HorseData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<HorseData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseEquipment
