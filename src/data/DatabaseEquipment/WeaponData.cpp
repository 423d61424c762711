// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseEquipment/WeaponData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseEquipment {

// Static storage for the weapon rows and the wrappers that hand it to the shared table helpers. A
// row identifies and names a weapon; its level steps are in WeaponLevelData, matched by rank.
bool WeaponData::isLoaded = false;
std::map<WeaponData::Key, std::shared_ptr<WeaponData>> WeaponData::WeaponDataMap;
std::vector<std::shared_ptr<WeaponData>> WeaponData::WeaponDataList;

// The function-local static is initialised once, even when several threads make the first call
// together. As a sample row, item 201 carries rank 1 and item 220 carries rank 20.
const std::vector<Tabrel::QX::FieldBinding<WeaponData>>& WeaponData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<WeaponData>> fields = {
      Tabrel::QX::Bind(&WeaponData::idx),
      Tabrel::QX::Bind(&WeaponData::rank),
      Tabrel::QX::Bind(&WeaponData::name_idx),
  };
  return fields;
}

void WeaponData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<WeaponData>(WeaponDataMap, WeaponDataList, isLoaded, forceReload);
}

void WeaponData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<WeaponData>(WeaponDataMap, WeaponDataList, std::move(onLoaded),
                                         updateCurrentData);
}

void WeaponData::Write(const WeaponData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<WeaponData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseEquipment
