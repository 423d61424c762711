// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/Database/InventoryItemData.h"

#include "data/SheetRowTable.h"

namespace Database {

const std::vector<Tabrel::QX::FieldBinding<InventoryItemData>>& InventoryItemData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<InventoryItemData>> fields = {
      Tabrel::QX::Bind(&InventoryItemData::idx),
      Tabrel::QX::Bind(&InventoryItemData::name_idx),
      Tabrel::QX::Bind(&InventoryItemData::type),
  };
  return fields;
}

void InventoryItemData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<InventoryItemData>(InventoryItemDataMap, InventoryItemDataList,
                                                std::move(onLoaded), updateCurrentData);
}

void InventoryItemData::Write(const InventoryItemData& data,
                              std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<InventoryItemData>(data, std::move(onWriteCallback));
}

}  // namespace Database
