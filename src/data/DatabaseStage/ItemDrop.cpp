#include "data/DatabaseStage/ItemDrop.h"

#include "data/RowTable.h"

namespace DatabaseStage {

bool ItemDrop::isLoaded = false;
std::map<ItemDrop::Key, std::shared_ptr<ItemDrop>> ItemDrop::ItemDropMap;
std::vector<std::shared_ptr<ItemDrop>> ItemDrop::ItemDropList;

const std::vector<Tabrel::QX::FieldBinding<ItemDrop>>& ItemDrop::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<ItemDrop>> fields = {
      Tabrel::QX::Bind(&ItemDrop::idx),           Tabrel::QX::Bind(&ItemDrop::drop_idx),
      Tabrel::QX::Bind(&ItemDrop::currency_type), Tabrel::QX::Bind(&ItemDrop::item_drop_min),
      Tabrel::QX::Bind(&ItemDrop::item_drop_max), Tabrel::QX::Bind(&ItemDrop::item_drop_rate),
  };
  return fields;
}

void ItemDrop::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<ItemDrop>(ItemDropMap, ItemDropList, isLoaded, forceReload);
}

}  // namespace DatabaseStage
