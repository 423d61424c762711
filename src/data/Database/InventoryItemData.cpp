#include "data/Database/InventoryItemData.h"

#include "data/RowTable.h"

namespace Database {

bool InventoryItemData::isLoaded = false;
std::map<InventoryItemData::Key, std::shared_ptr<InventoryItemData>>
    InventoryItemData::InventoryItemDataMap;
std::vector<std::shared_ptr<InventoryItemData>> InventoryItemData::InventoryItemDataList;

const std::vector<Tabrel::QX::FieldBinding<InventoryItemData>>& InventoryItemData::Fields() {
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

}  // namespace Database
