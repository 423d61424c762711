// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseGacha/WeaponGachaData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseGacha {

// Sets up the weapon draw table: its loaded flag, its two containers and the column bindings that
// the shared templates work with. A std::map holds one entry per idx, so rows of the same box_idx
// need different idx values to stand side by side in it. Load, LoadFromGoogle and Write are thin
// forwards.
bool WeaponGachaData::isLoaded = false;
std::map<WeaponGachaData::Key, std::shared_ptr<WeaponGachaData>>
WeaponGachaData::WeaponGachaDataMap;
std::vector<std::shared_ptr<WeaponGachaData>> WeaponGachaData::WeaponGachaDataList;

// The static list avoids rebuilding the bindings at each call, and the returned reference stays
// valid after the function returns.
const std::vector<Tabrel::QX::FieldBinding<WeaponGachaData>>& WeaponGachaData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<WeaponGachaData>> fields = {
      Tabrel::QX::Bind(&WeaponGachaData::idx),
      Tabrel::QX::Bind(&WeaponGachaData::box_idx),
      Tabrel::QX::Bind(&WeaponGachaData::item_idx),
      Tabrel::QX::Bind(&WeaponGachaData::item_rate),
  };
  return fields;
}

void WeaponGachaData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<WeaponGachaData>(WeaponGachaDataMap, WeaponGachaDataList, isLoaded,
                                            forceReload);
}

void WeaponGachaData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<WeaponGachaData>(WeaponGachaDataMap, WeaponGachaDataList,
                                              std::move(onLoaded), updateCurrentData);
}

// onWriteCallback may be empty, as the header defaults it to nullptr; it is passed on without a
// test.
void WeaponGachaData::Write(const WeaponGachaData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<WeaponGachaData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseGacha
