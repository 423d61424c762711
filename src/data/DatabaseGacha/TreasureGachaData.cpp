// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseGacha/TreasureGachaData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseGacha {

// Owns the treasure draw rows for the whole run of the program and offers them to the shared
// templates for loading, reloading and writing. The map and the list hold shared pointers, so a
// row kept by other code stays alive even if a container drops it. Each function forwards its
// arguments without examining them.
bool TreasureGachaData::isLoaded = false;
std::map<TreasureGachaData::Key, std::shared_ptr<TreasureGachaData>>
TreasureGachaData::TreasureGachaDataMap;
std::vector<std::shared_ptr<TreasureGachaData>> TreasureGachaData::TreasureGachaDataList;

// The bindings are pointers to members, not values, so this one list serves every
// TreasureGachaData row.
const std::vector<Tabrel::QX::FieldBinding<TreasureGachaData>>& TreasureGachaData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<TreasureGachaData>> fields = {
      Tabrel::QX::Bind(&TreasureGachaData::idx),
      Tabrel::QX::Bind(&TreasureGachaData::box_idx),
      Tabrel::QX::Bind(&TreasureGachaData::item_idx),
      Tabrel::QX::Bind(&TreasureGachaData::item_rate),
  };
  return fields;
}

// The loaded flag belongs to this row type alone; loading another table does not set it.
void TreasureGachaData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<TreasureGachaData>(TreasureGachaDataMap, TreasureGachaDataList, isLoaded,
                                              forceReload);
}

void TreasureGachaData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<TreasureGachaData>(TreasureGachaDataMap, TreasureGachaDataList,
                                                std::move(onLoaded), updateCurrentData);
}

void TreasureGachaData::Write(const TreasureGachaData& data,
                              std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<TreasureGachaData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseGacha
