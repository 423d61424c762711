/*
 * Sells a store row for diamonds or mileage. Buy goes through every refusal first (unknown row,
 * unsold kind, used-up limit, too little currency), so the price is taken only after all of them
 * pass. The contents, the row's buff, the purchase count and the log of a diamond spend then
 * follow inside one change batch. Remaining reads the stored purchase counts for display and
 * restarts a count whose day, week or month has passed.
 */
#include "player/StorePurchase.h"

#include <nlohmann/json.hpp>

#include "core/KoreanCalendar.h"
#include "data/DatabaseStore/StoreData.h"
#include "engine/Log.h"
#include "player/E_Currency.h"
#include "player/E_InventoryItemType.h"
#include "player/E_LimitType.h"
#include "player/E_Quest.h"
#include "player/E_StoreBuff.h"
#include "player/NeighbourServices.h"
#include "player/RecordChanges.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"
#include "player/RewardGrant.h"

using DatabaseStore::StoreData;

namespace {

// An id outside this list drops out of the switch to false, and one such item makes IsSold refuse
// the whole product.
bool IsStoreCurrency(int idx) {
  switch (static_cast<E_Currency>(idx)) {
    case E_Currency::Dia:
    case E_Currency::Gold:
    case E_Currency::Mileage:
    case E_Currency::EquipmentEnchantStone:
    case E_Currency::RedEnchantStone:
    case E_Currency::BlueEnchantStone:
    case E_Currency::GreenEnchantStone:
    case E_Currency::Pearl:
    case E_Currency::Scroll:
    case E_Currency::Exp:
    case E_Currency::Stat:
    case E_Currency::Dice:
      return true;
  }
  return false;
}

// The count is written as text while the type id stays a number, and the ordered object keeps the
// keys in the order set here.
nlohmann::ordered_json StoreSpendRecord(int typeId, int price) {
  nlohmann::ordered_json record = nlohmann::ordered_json::object();
  record["type"] = 2;
  record["type_id"] = typeId;
  record["count"] = std::to_string(price);
  return record;
}

// The spend source of a diamond product, by the first content that names one.
int StoreSpendSource(const StoreData& row) {
  // Package order decides: contents 121 then 116 give 15, not 14. Null entries are skipped, and a
  // result of 0 makes WriteLogs write nothing.
  for (const auto& item : row.package_product) {
    if (!item) continue;
    switch (item->idx) {
      case 116: return 14;
      case 121: return 15;
      case 115: return 16;
      case 903: return 17;
      default: break;
    }
  }
  return 0;
}

// A limit type other than day, week or month counts as one endless period, so Remaining never
// restarts its count.
bool PurchasePeriodSame(int limitType, const DateTime& a, const DateTime& b) {
  switch (static_cast<E_LimitType>(limitType)) {
    case E_LimitType::countForDay: return KoreanCalendar::IsSameDayInKorea(a, b);
    case E_LimitType::countForWeek: return KoreanCalendar::IsSameWeekInKorea(a, b);
    case E_LimitType::countForMonth: return KoreanCalendar::IsSameMonthInKorea(a, b);
    default: return true;
  }
}

}  // namespace

bool StorePurchase::IsSold(const StoreData& row) {
  if (row.type != kDiamondRow && row.type != kMileageRow) return false;
  // A null entry refuses the product just as a non-currency does, so nothing is sold with an entry
  // missing. An empty package passes.
  for (const auto& item : row.package_product)
    if (!item || !IsStoreCurrency(item->idx)) return false;
  return true;
}

// Unknown, NotSold and LimitReached share one text.
int StorePurchase::TextOf(Result result) {
  switch (result) {
    case Result::Bought: return kBoughtText;
    case Result::NotEnough: return kNotEnoughText;
    default: return kCannotBuyText;
  }
}

StorePurchase::Result StorePurchase::Buy(int productIdx) {
  auto row = RecordTables::Store(productIdx);
  UserInfo::User* user = UserInfoManager::user();
  if (!row || !user) {
    engine::Log::Error("store: no product " + std::to_string(productIdx) + " to buy");
    return Result::Unknown;
  }
  if (!IsSold(*row)) {
    engine::Log::Error("store: product " + std::to_string(productIdx) + " of kind " +
                       std::to_string(row->type) + " is not sold for diamonds or mileage");
    return Result::NotSold;
  }
  UserInfo::Store& store = UserInfoManager::store();
  // The limit is tested before the balance, so a used-up product answers LimitReached even to a
  // player who could not pay.
  if (!store.CanPurchase(productIdx)) return Result::LimitReached;
  E_Currency price = row->type == kDiamondRow ? E_Currency::Dia : E_Currency::Mileage;
  if (!user->IsPurchasable(price, row->sell_price_count)) return Result::NotEnough;

  // The batch lives until the return and so spans every change below. A new refusal belongs above
  // this line.
  RecordChanges::Batch oneSave;
  user->AddCurrency(price, -row->sell_price_count);
  std::vector<InventoryItemInfo> contents;
  for (const auto& item : row->package_product)
    if (item) contents.push_back(*item);
  RewardGrant::Grant(contents, price == E_Currency::Dia ? RewardGrant::kDiamondStore
                                                        : RewardGrant::kMileageStore);
  GrantStoreBuff(productIdx);
  store.SetPurchaseLimitInfo(productIdx);
  if (price == E_Currency::Dia) WriteLogs(*row);
  RecordChanges::ChangedNow(RecordChangeKind::quests);
  return Result::Bought;
}

// The buff rows bought with diamonds give their buff, as when they are bought with money.
void StorePurchase::GrantStoreBuff(int productIdx) {
  // Buy calls this for every product it sells; those without a buff leave here.
  if (productIdx < 1 || productIdx > 6) return;
  UserInfo::Store& store = UserInfoManager::store();
  store.Repair();
  if (productIdx == 6) {
    store.storeBuffs[static_cast<int>(E_StoreBuff::buffAuto)] = true;
    return;
  }
  for (int i = 0; i < 4; ++i) {
    // Row 5 sets all four buffs, rows 1 to 4 the one at index row minus 1. Row 3, for example,
    // sets storeBuffs[2] and gives quest adBuff1 + 2 the value 1.
    if (productIdx != 5 && productIdx != i + 1) continue;
    store.storeBuffs[i] = true;
    NeighbourServices::quests().SetQuestData(
        static_cast<E_Quest>(static_cast<int>(E_Quest::adBuff1) + i), 1);
  }
}

// The price is logged once, whatever the contents (their gains are the grant's).
void StorePurchase::WriteLogs(const StoreData& row) {
  if (int source = StoreSpendSource(row))
    NeighbourServices::economyLog().LogDiaData(StoreSpendRecord(source, row.sell_price_count));
}

int StorePurchase::Remaining(int productIdx) {
  auto row = RecordTables::Store(productIdx);
  if (!row) return 0;
  UserInfo::Store& store = UserInfoManager::store();
  UserInfo::Store::PurchaseInfo* info = store.dicPurchaseInfo.Find(productIdx);
  if (!info) return row->sell_count;
  // The zero is written through the pointer into the stored purchase info, so later reads see it
  // too.
  if (!PurchasePeriodSame(row->sell_limit_type, info->lastDate, DateTime::UtcNow()))
    info->totalPurchaseCount = 0;
  // A limit of 3 with 2 bought leaves 1; a count above the limit reads as 0 rather than negative.
  return std::max(0, info->maxLimit - info->totalPurchaseCount);
}
