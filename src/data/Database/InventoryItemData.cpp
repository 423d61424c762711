#include "data/Database/InventoryItemData.h"

namespace Database {

const std::vector<Tabrel::QX::FieldBinding<InventoryItemData>>& InventoryItemData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<InventoryItemData>> fields = {
      Tabrel::QX::Bind(&InventoryItemData::idx),
      Tabrel::QX::Bind(&InventoryItemData::name_idx),
      Tabrel::QX::Bind(&InventoryItemData::type),
  };
  return fields;
}

}  // namespace Database
