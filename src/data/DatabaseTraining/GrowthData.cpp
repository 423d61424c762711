// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseTraining/GrowthData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseTraining {

// Defines the static table of stat-point growth rows and ties it to the shared row-table
// templates. Load and LoadFromGoogle both work on the same map and list, while Write takes one row
// from its caller and touches neither container here.
bool GrowthData::isLoaded = false;
std::map<GrowthData::Key, std::shared_ptr<GrowthData>> GrowthData::GrowthDataMap;
std::vector<std::shared_ptr<GrowthData>> GrowthData::GrowthDataList;

const std::vector<Tabrel::QX::FieldBinding<GrowthData>>& GrowthData::Fields() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls cost no rebuild.
  static const std::vector<Tabrel::QX::FieldBinding<GrowthData>> fields = {
      Tabrel::QX::Bind(&GrowthData::idx),
      Tabrel::QX::Bind(&GrowthData::status_idx),
      Tabrel::QX::Bind(&GrowthData::levelup_growth_value),
      Tabrel::QX::Bind(&GrowthData::price),
      Tabrel::QX::Bind(&GrowthData::max_level),
  };
  return fields;
}

void GrowthData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<GrowthData>(GrowthDataMap, GrowthDataList, isLoaded, forceReload);
}

void GrowthData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  // updateCurrentData goes through unchanged and is false unless the caller asks otherwise.
  Tabrel::QX::ReloadRowTable<GrowthData>(GrowthDataMap, GrowthDataList, std::move(onLoaded),
                                         updateCurrentData);
}

void GrowthData::Write(const GrowthData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<GrowthData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseTraining
