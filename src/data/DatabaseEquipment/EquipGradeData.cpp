// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseEquipment/EquipGradeData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseEquipment {

// Storage and table operations for the equipment grade rows, keyed by grade and upgrade level
// packed into one int. Load and LoadFromGoogle work on the same map and list, while Write takes a
// single row from its caller.
bool EquipGradeData::isLoaded = false;
std::map<EquipGradeData::Key, std::shared_ptr<EquipGradeData>> EquipGradeData::EquipGradeDataMap;
std::vector<std::shared_ptr<EquipGradeData>> EquipGradeData::EquipGradeDataList;

// The key repeats the two columns after it: grade 3 at upgrade level 2 has idx 302. Changing grade
// or enforcement therefore means changing idx too.
const std::vector<Tabrel::QX::FieldBinding<EquipGradeData>>& EquipGradeData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<EquipGradeData>> fields = {
      Tabrel::QX::Bind(&EquipGradeData::idx),
      Tabrel::QX::Bind(&EquipGradeData::grade),
      Tabrel::QX::Bind(&EquipGradeData::enforcement),
      Tabrel::QX::Bind(&EquipGradeData::max_level),
      Tabrel::QX::Bind(&EquipGradeData::enforcement_price),
  };
  return fields;
}

// isLoaded goes along with the containers, so the helper can see and update the table's load
// state.
void EquipGradeData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<EquipGradeData>(EquipGradeDataMap, EquipGradeDataList, isLoaded,
                                           forceReload);
}

void EquipGradeData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<EquipGradeData>(EquipGradeDataMap, EquipGradeDataList,
                                             std::move(onLoaded), updateCurrentData);
}

void EquipGradeData::Write(const EquipGradeData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<EquipGradeData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseEquipment
