// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"
#include "data/RowReload.h"

namespace DatabaseStore {

// One store product: how it is paid, its price, its contents and its purchase limit.
class StoreData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;   // product id; 1 to 4 the store buffs, 5 their bundle, 6 the auto-play buff
  int type = 0;  // 4 mileage, 5 diamonds, 9 a battle pass's premium track, else real money
  std::string product_id;    // the product's identifier in the platform's app store
  int package_title = 0;     // not read by the game
  int sell_price_type = 0;   // not read by the game
  int sell_price_count = 0;  // price in mileage or diamonds
  // item stacks granted on purchase, in order
  std::vector<std::optional<InventoryItemInfo>> package_product;
  int sell_limit_type = 0;  // E_LimitType of the purchase limit
  int sell_count = 0;       // purchases allowed within the limit period
  int price_cash_aos = 0;   // text id of the Android price label; 0 shows sell_price_count
  int price_cash_ios = 0;   // the same on Apple devices
  std::string store_icon;   // not read by the game

  static constexpr const char* kTableSet = "DatabaseStore";
  static constexpr const char* kSheetName = "StoreData";
  static constexpr const char* spreadSheetID = "1_EZOozojjUgoSlLu1pP93LUuPq-BrexHBE8sDf9aVqE";
  static constexpr const char* sheetID = "2033849195";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, StoreData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<StoreData>> StoreDataMap;
  static std::vector<std::shared_ptr<StoreData>> StoreDataList;

  static const std::vector<Tabrel::QX::FieldBinding<StoreData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const StoreData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseStore
