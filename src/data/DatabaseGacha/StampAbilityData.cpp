// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseGacha/StampAbilityData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseGacha {

// Gives the stamp ability rows their static containers and their column list, then forwards each
// table operation to a shared template. The map finds a row by its idx and the list holds rows in
// sequence, both through shared pointers. Load and LoadFromGoogle pass the two containers together
// so that one call can deal with both.
bool StampAbilityData::isLoaded = false;
std::map<StampAbilityData::Key, std::shared_ptr<StampAbilityData>>
StampAbilityData::StampAbilityDataMap;
std::vector<std::shared_ptr<StampAbilityData>> StampAbilityData::StampAbilityDataList;

// Four bindings point at single numbers, but result_value is a vector of floats, so one binding
// covers all the bounds of a row. Code that walks this list must cope with both kinds of member.
const std::vector<Tabrel::QX::FieldBinding<StampAbilityData>>& StampAbilityData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<StampAbilityData>> fields = {
      Tabrel::QX::Bind(&StampAbilityData::idx),
      Tabrel::QX::Bind(&StampAbilityData::group_idx),
      Tabrel::QX::Bind(&StampAbilityData::status_idx),
      Tabrel::QX::Bind(&StampAbilityData::status_unit),
      Tabrel::QX::Bind(&StampAbilityData::result_value),
  };
  return fields;
}

void StampAbilityData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<StampAbilityData>(StampAbilityDataMap, StampAbilityDataList, isLoaded,
                                             forceReload);
}

void StampAbilityData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<StampAbilityData>(StampAbilityDataMap, StampAbilityDataList,
                                               std::move(onLoaded), updateCurrentData);
}

// The row is taken by const reference and is not changed.
void StampAbilityData::Write(const StampAbilityData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<StampAbilityData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseGacha
