// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseStore/StoreData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseStore {

// Defines the in-memory table of store products and the calls that fill, refresh and write it.
// Load, LoadFromGoogle and Write hold no logic of their own: each passes the static containers or
// a single row to a shared row-table template, with StoreData as the row type. Fields describes
// that row type as an ordered list of member bindings.
bool StoreData::isLoaded = false;
std::map<StoreData::Key, std::shared_ptr<StoreData>> StoreData::StoreDataMap;
std::vector<std::shared_ptr<StoreData>> StoreData::StoreDataList;

const std::vector<Tabrel::QX::FieldBinding<StoreData>>& StoreData::Fields() {
  // Bind gets a member pointer and no column name, so order ties a member to its column:
  // package_product is seventh here and in the header.
  static const std::vector<Tabrel::QX::FieldBinding<StoreData>> fields = {
      Tabrel::QX::Bind(&StoreData::idx),
      Tabrel::QX::Bind(&StoreData::type),
      Tabrel::QX::Bind(&StoreData::product_id),
      Tabrel::QX::Bind(&StoreData::package_title),
      Tabrel::QX::Bind(&StoreData::sell_price_type),
      Tabrel::QX::Bind(&StoreData::sell_price_count),
      Tabrel::QX::Bind(&StoreData::package_product),
      Tabrel::QX::Bind(&StoreData::sell_limit_type),
      Tabrel::QX::Bind(&StoreData::sell_count),
      Tabrel::QX::Bind(&StoreData::price_cash_aos),
      Tabrel::QX::Bind(&StoreData::price_cash_ios),
      Tabrel::QX::Bind(&StoreData::store_icon),
  };
  return fields;
}

void StoreData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<StoreData>(StoreDataMap, StoreDataList, isLoaded, forceReload);
}

void StoreData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  // Moving onLoaded passes the callback on without copying it again; it must not be used here
  // afterwards.
  Tabrel::QX::ReloadRowTable<StoreData>(StoreDataMap, StoreDataList, std::move(onLoaded),
                                        updateCurrentData);
}

void StoreData::Write(const StoreData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<StoreData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseStore
