// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/Database/CommonData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace Database {

bool CommonData::isLoaded = false;
std::map<CommonData::Key, std::shared_ptr<CommonData>> CommonData::CommonDataMap;
std::vector<std::shared_ptr<CommonData>> CommonData::CommonDataList;

const std::vector<Tabrel::QX::FieldBinding<CommonData>>& CommonData::Fields() {
  // Built once, on the first call. The bindings follow the column order with the key idx first, so
  // a new column has to be added at its matching place.
  static const std::vector<Tabrel::QX::FieldBinding<CommonData>> fields = {
      Tabrel::QX::Bind(&CommonData::idx),
      Tabrel::QX::Bind(&CommonData::key),
      Tabrel::QX::Bind(&CommonData::value),
  };
  return fields;
}

void CommonData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<CommonData>(CommonDataMap, CommonDataList, isLoaded, forceReload);
}

// Unlike Load, this does not hand over isLoaded, only the map and the list.
void CommonData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<CommonData>(CommonDataMap, CommonDataList, std::move(onLoaded),
                                         updateCurrentData);
}

// Passes on just the given row and the callback; the map and list are not handed over.
void CommonData::Write(const CommonData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<CommonData>(data, std::move(onWriteCallback));
}

}  // namespace Database
