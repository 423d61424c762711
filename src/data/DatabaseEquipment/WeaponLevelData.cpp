// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseEquipment/WeaponLevelData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseEquipment {

// Holds the level steps of the weapons and maps their columns for the shared table helpers. The
// layout matches that of HorseLevelData, but the value columns feed other stats, such as attack
// damage where the horse table has health. Rows are keyed by row id, not by rank and level.
bool WeaponLevelData::isLoaded = false;
std::map<WeaponLevelData::Key, std::shared_ptr<WeaponLevelData>>
WeaponLevelData::WeaponLevelDataMap;
std::vector<std::shared_ptr<WeaponLevelData>> WeaponLevelData::WeaponLevelDataList;

// The meaning of a value column comes from its position, not from the stat column beside it:
// own_stat2_value is gold gain whatever own_stat2 contains. Swapping two value bindings would put
// numbers under the wrong bonus without a compile error, since both are float.
const std::vector<Tabrel::QX::FieldBinding<WeaponLevelData>>& WeaponLevelData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<WeaponLevelData>> fields = {
      Tabrel::QX::Bind(&WeaponLevelData::idx),
      Tabrel::QX::Bind(&WeaponLevelData::rank),
      Tabrel::QX::Bind(&WeaponLevelData::level),
      Tabrel::QX::Bind(&WeaponLevelData::currency_type),
      Tabrel::QX::Bind(&WeaponLevelData::currency_value),
      Tabrel::QX::Bind(&WeaponLevelData::awakeup_rate),
      Tabrel::QX::Bind(&WeaponLevelData::own_stat1),
      Tabrel::QX::Bind(&WeaponLevelData::own_stat1_value),
      Tabrel::QX::Bind(&WeaponLevelData::own_stat2),
      Tabrel::QX::Bind(&WeaponLevelData::own_stat2_value),
      Tabrel::QX::Bind(&WeaponLevelData::own_stat3),
      Tabrel::QX::Bind(&WeaponLevelData::own_stat3_value),
      Tabrel::QX::Bind(&WeaponLevelData::equip_stat1),
      Tabrel::QX::Bind(&WeaponLevelData::equip_stat1_value),
      Tabrel::QX::Bind(&WeaponLevelData::equip_stat2),
      Tabrel::QX::Bind(&WeaponLevelData::equip_stat2_value),
      Tabrel::QX::Bind(&WeaponLevelData::equip_stat3),
      Tabrel::QX::Bind(&WeaponLevelData::equip_stat3_value),
  };
  return fields;
}

void WeaponLevelData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<WeaponLevelData>(WeaponLevelDataMap, WeaponLevelDataList, isLoaded,
                                            forceReload);
}

// onLoaded is moved into the helper, so it must not be used after this call.
void WeaponLevelData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<WeaponLevelData>(WeaponLevelDataMap, WeaponLevelDataList,
                                              std::move(onLoaded), updateCurrentData);
}

void WeaponLevelData::Write(const WeaponLevelData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<WeaponLevelData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseEquipment
