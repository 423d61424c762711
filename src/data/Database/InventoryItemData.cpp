// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/Database/InventoryItemData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace Database {

// Holds the item-name rows in static members shared by the whole program and leaves filling,
// refreshing and writing them to the Tabrel::QX row templates. Load and LoadFromGoogle work on the
// same map and list, so a caller of either deals with one shared table, not a copy of its own.
// Fields lists the members bound to sheet columns, with the key first.
bool InventoryItemData::isLoaded = false;
std::map<InventoryItemData::Key, std::shared_ptr<InventoryItemData>>
InventoryItemData::InventoryItemDataMap;
std::vector<std::shared_ptr<InventoryItemData>> InventoryItemData::InventoryItemDataList;

const std::vector<Tabrel::QX::FieldBinding<InventoryItemData>>& InventoryItemData::Fields() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<Tabrel::QX::FieldBinding<InventoryItemData>> fields = {
      Tabrel::QX::Bind(&InventoryItemData::idx),
      Tabrel::QX::Bind(&InventoryItemData::name_idx),
      Tabrel::QX::Bind(&InventoryItemData::type),
  };
  return fields;
}

void InventoryItemData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<InventoryItemData>(InventoryItemDataMap, InventoryItemDataList, isLoaded,
                                              forceReload);
}

void InventoryItemData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  // onLoaded is a by-value parameter, so it is moved on instead of copied; it must not be used
  // after this call.
  Tabrel::QX::ReloadRowTable<InventoryItemData>(InventoryItemDataMap, InventoryItemDataList,
                                                std::move(onLoaded), updateCurrentData);
}

void InventoryItemData::Write(const InventoryItemData& data,
                              std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<InventoryItemData>(data, std::move(onWriteCallback));
}

}  // namespace Database
