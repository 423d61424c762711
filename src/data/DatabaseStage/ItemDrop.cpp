#include "data/DatabaseStage/ItemDrop.h"

namespace DatabaseStage {

const std::vector<Tabrel::QX::FieldBinding<ItemDrop>>& ItemDrop::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<ItemDrop>> fields = {
      Tabrel::QX::Bind(&ItemDrop::idx),           Tabrel::QX::Bind(&ItemDrop::drop_idx),
      Tabrel::QX::Bind(&ItemDrop::currency_type), Tabrel::QX::Bind(&ItemDrop::item_drop_min),
      Tabrel::QX::Bind(&ItemDrop::item_drop_max), Tabrel::QX::Bind(&ItemDrop::item_drop_rate),
  };
  return fields;
}

}  // namespace DatabaseStage
