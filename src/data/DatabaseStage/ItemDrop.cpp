// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseStage/ItemDrop.h"

#include "data/SheetRowTable.h"

namespace DatabaseStage {

const std::vector<Tabrel::QX::FieldBinding<ItemDrop>>& ItemDrop::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<ItemDrop>> fields = {
      Tabrel::QX::Bind(&ItemDrop::idx),           Tabrel::QX::Bind(&ItemDrop::drop_idx),
      Tabrel::QX::Bind(&ItemDrop::currency_type), Tabrel::QX::Bind(&ItemDrop::item_drop_min),
      Tabrel::QX::Bind(&ItemDrop::item_drop_max), Tabrel::QX::Bind(&ItemDrop::item_drop_rate),
  };
  return fields;
}

void ItemDrop::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<ItemDrop>(ItemDropMap, ItemDropList, std::move(onLoaded),
                                       updateCurrentData);
}

void ItemDrop::Write(const ItemDrop& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<ItemDrop>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseStage
