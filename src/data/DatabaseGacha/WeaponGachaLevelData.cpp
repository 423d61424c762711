// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseGacha/WeaponGachaLevelData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseGacha {

// Provides the weapon gacha level table and routes its operations to the shared templates. The
// flag is a constant-initialised bool, but the map is constructed during start-up, so Load should
// not be called from a static initialiser in another source file, where the map may not exist yet.
// After start-up, loading and live reload both address these same containers.
bool WeaponGachaLevelData::isLoaded = false;
std::map<WeaponGachaLevelData::Key, std::shared_ptr<WeaponGachaLevelData>>
WeaponGachaLevelData::WeaponGachaLevelDataMap;
std::vector<std::shared_ptr<WeaponGachaLevelData>> WeaponGachaLevelData::WeaponGachaLevelDataList;

// Each entry names its member explicitly, so a renamed column fails to compile here until the
// binding is changed too.
const std::vector<Tabrel::QX::FieldBinding<WeaponGachaLevelData>>& WeaponGachaLevelData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<WeaponGachaLevelData>> fields = {
      Tabrel::QX::Bind(&WeaponGachaLevelData::idx),
      Tabrel::QX::Bind(&WeaponGachaLevelData::weapon_gacha_levelup_count),
      Tabrel::QX::Bind(&WeaponGachaLevelData::weapon_gacha_levelup_reward_idx),
      Tabrel::QX::Bind(&WeaponGachaLevelData::weapon_gacha_levelup_reward_amount),
  };
  return fields;
}

void WeaponGachaLevelData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<WeaponGachaLevelData>(WeaponGachaLevelDataMap, WeaponGachaLevelDataList,
                                                 isLoaded, forceReload);
}

void WeaponGachaLevelData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded,
                                          bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<WeaponGachaLevelData>(
      WeaponGachaLevelDataMap, WeaponGachaLevelDataList, std::move(onLoaded), updateCurrentData);
}

// Neither the map nor the list is passed, so the call names only the row to be written.
void WeaponGachaLevelData::Write(const WeaponGachaLevelData& data,
                                 std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<WeaponGachaLevelData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseGacha
