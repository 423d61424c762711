// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseEquipment/HorseLevelData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseEquipment {

// Holds the level steps of the horses and maps their eighteen columns for the shared table
// helpers. A row belongs to a horse number through rank and to a step through level, but the map
// is keyed by the row id, so finding a step by rank and level takes more than a plain key lookup.
bool HorseLevelData::isLoaded = false;
std::map<HorseLevelData::Key, std::shared_ptr<HorseLevelData>> HorseLevelData::HorseLevelDataMap;
std::vector<std::shared_ptr<HorseLevelData>> HorseLevelData::HorseLevelDataList;

// Each stat column is followed by its value column, first the three hold pairs and then the three
// equipped pairs. The stat columns stay bound although the game does not read them, which keeps
// the bindings in line with the sheet's columns.
const std::vector<Tabrel::QX::FieldBinding<HorseLevelData>>& HorseLevelData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<HorseLevelData>> fields = {
      Tabrel::QX::Bind(&HorseLevelData::idx),
      Tabrel::QX::Bind(&HorseLevelData::rank),
      Tabrel::QX::Bind(&HorseLevelData::level),
      Tabrel::QX::Bind(&HorseLevelData::currency_type),
      Tabrel::QX::Bind(&HorseLevelData::currency_value),
      Tabrel::QX::Bind(&HorseLevelData::awakeup_rate),
      Tabrel::QX::Bind(&HorseLevelData::own_stat1),
      Tabrel::QX::Bind(&HorseLevelData::own_stat1_value),
      Tabrel::QX::Bind(&HorseLevelData::own_stat2),
      Tabrel::QX::Bind(&HorseLevelData::own_stat2_value),
      Tabrel::QX::Bind(&HorseLevelData::own_stat3),
      Tabrel::QX::Bind(&HorseLevelData::own_stat3_value),
      Tabrel::QX::Bind(&HorseLevelData::equip_stat1),
      Tabrel::QX::Bind(&HorseLevelData::equip_stat1_value),
      Tabrel::QX::Bind(&HorseLevelData::equip_stat2),
      Tabrel::QX::Bind(&HorseLevelData::equip_stat2_value),
      Tabrel::QX::Bind(&HorseLevelData::equip_stat3),
      Tabrel::QX::Bind(&HorseLevelData::equip_stat3_value),
  };
  return fields;
}

// With the default forceReload of false the helper receives isLoaded as it stands; passing true
// asks for a reload whatever the flag says.
void HorseLevelData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<HorseLevelData>(HorseLevelDataMap, HorseLevelDataList, isLoaded,
                                           forceReload);
}

void HorseLevelData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<HorseLevelData>(HorseLevelDataMap, HorseLevelDataList,
                                             std::move(onLoaded), updateCurrentData);
}

void HorseLevelData::Write(const HorseLevelData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<HorseLevelData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseEquipment
