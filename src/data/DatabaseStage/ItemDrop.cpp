// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseStage/ItemDrop.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseStage {

// Keeps the drop rows in two static containers, a map by key and a list, and forwards loading,
// live reload and write-back to shared templates that are given this class as their row type.
bool ItemDrop::isLoaded = false;
std::map<ItemDrop::Key, std::shared_ptr<ItemDrop>> ItemDrop::ItemDropMap;
std::vector<std::shared_ptr<ItemDrop>> ItemDrop::ItemDropList;

const std::vector<Tabrel::QX::FieldBinding<ItemDrop>>& ItemDrop::Fields() {
  // Built on the first call and kept for later ones; the entries follow the header's column order,
  // so the key idx comes first.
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

void ItemDrop::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<ItemDrop>(ItemDropMap, ItemDropList, std::move(onLoaded),
                                       updateCurrentData);
}

void ItemDrop::Write(const ItemDrop& data, std::function<void()> onWriteCallback) {
  // Just the one row and the callback are passed on; ItemDropMap and ItemDropList are not
  // arguments of the write.
  Tabrel::QX::WriteRow<ItemDrop>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseStage
