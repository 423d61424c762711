/*
 * Turns a list of reward stacks into changes of a player record and gain records in the economy
 * logs. Grant filters each stack through Acceptable, adds currencies to the user and other items
 * to the inventory inside one RecordChanges::Batch, and calls LogGains after that batch has
 * closed. The Reason passed in decides what is logged and whether a mail change is saved at once.
 * Callers get back just the stacks that were added.
 */
#include "player/RewardGrant.h"

#include <nlohmann/json.hpp>

#include "data/DatabaseCard/CardData.h"
#include "engine/Log.h"
#include "player/E_Currency.h"
#include "player/E_InventoryItemType.h"
#include "player/IEconomyLog.h"
#include "player/NeighbourServices.h"
#include "player/RecordChanges.h"
#include "player/UserInfoInventory.h"
#include "player/UserInfoManager.h"

namespace {

constexpr int kFirstCardItem = 1001;

// Matches the item idx to the enum value and sums over repeated stacks, so 50 and 30 diamonds give
// 80.
BigInteger Total(const std::vector<InventoryItemInfo>& items, E_Currency currency) {
  BigInteger total(0);
  for (const InventoryItemInfo& item : items)
    if (item.idx == static_cast<int>(currency)) total = total + item.count;
  return total;
}

}  // namespace

// Sources as the economy logs have always numbered them.
const RewardGrant::Reason RewardGrant::kFirstClear{"first clear", 1, 0, 0, true, false};
const RewardGrant::Reason RewardGrant::kBattleDrop{"battle drop", 0, 0, 0, false, false};
const RewardGrant::Reason RewardGrant::kOneMail{"mail", 10, 0, 0, false, true};
// Shares its name and diamond source with kOneMail, but here pearls and scrolls are logged too.
const RewardGrant::Reason RewardGrant::kMail{"mail", 10, 5, 4, false, true};
const RewardGrant::Reason RewardGrant::kStorePackage{"store package", 7, 3, 1, false, false};
const RewardGrant::Reason RewardGrant::kDiamondStore{"diamond store", 0, 0, 6, false, false};
const RewardGrant::Reason RewardGrant::kMileageStore{"mileage store", 0, 0, 0, false, false};
const RewardGrant::Reason RewardGrant::kMainQuest{"main quest", 2, 0, 1, false, false};
const RewardGrant::Reason RewardGrant::kTierReward{"tier reward", 0, 6, 5, false, false};
const RewardGrant::Reason RewardGrant::kBattlePass{"battle pass", 0, 0, 0, false, false};
const RewardGrant::Reason RewardGrant::kDiamondVideo{"diamond video", 5, 0, 0, false, false};
const RewardGrant::Reason RewardGrant::kAttendance{"attendance", 0, 0, 0, false, false};
const RewardGrant::Reason RewardGrant::kIdleReward{"idle reward", 0, 0, 0, false, false};
const RewardGrant::Reason RewardGrant::kDailyQuest{"daily quest", 3, 2, 2, false, false};
const RewardGrant::Reason RewardGrant::kNormalQuest{"quest", 4, 4, 0, false, false};
const RewardGrant::Reason RewardGrant::kLevelUp{"level up", 8, 1, 0, false, false};

bool RewardGrant::IsKnownItem(int itemIdx) {
  if (itemIdx <= 0) return false;
  E_InventoryItemType kind = UserInfoInventory::GetItemType(itemIdx);
  if (kind == E_InventoryItemType::none) return false;
  if (kind != E_InventoryItemType::card) return true;
  // Card items start at 1001 and card rows at 1, so item 1005 needs row 1005 - 1001 + 1 = 5.
  return DatabaseCard::CardData::CardDataMap.count(itemIdx - kFirstCardItem + 1) > 0;
}

// The item is checked before the count, so an unknown item logs an error even with count 0. A
// known item with count 0 is dropped silently, one with a negative count with an error.
bool RewardGrant::Acceptable(const InventoryItemInfo& item, const Reason& reason) {
  if (!IsKnownItem(item.idx)) {
    engine::Log::Error(reason.name + ": item " + std::to_string(item.idx) +
                       " is unknown; skipped");
    return false;
  }
  if (item.count.Sign() == 0) return false;  // nothing to grant
  if (item.count.Sign() < 0) {
    engine::Log::Error(reason.name + ": item " + std::to_string(item.idx) + " has count " +
                       item.count.ToString() + "; skipped");
    return false;
  }
  return true;
}

std::vector<InventoryItemInfo> RewardGrant::Grant(const std::vector<InventoryItemInfo>& items,
                                                  const Reason& reason) {
  // Both the manager and its record must exist; otherwise the whole list is refused with one log
  // line and an empty result.
  if (!UserInfoManager::Instance() || !UserInfoManager::Instance()->userInfo()) {
    engine::Log::Error(reason.name + ": no player record to grant " +
                       std::to_string(items.size()) + " stacks");
    return {};
  }
  return Grant(*UserInfoManager::Instance()->userInfo(), items, reason);
}

std::vector<InventoryItemInfo> RewardGrant::Grant(UserInfo& record,
                                                  const std::vector<InventoryItemInfo>& items,
                                                  const Reason& reason) {
  std::vector<InventoryItemInfo> granted;
  {
    // The inner block ends this batch, and so delivers its changes, before LogGains runs. When the
    // caller already holds a Batch, delivery waits for that one to end.
    RecordChanges::Batch oneSave;
    for (const InventoryItemInfo& item : items) {
      if (!Acceptable(item, reason)) continue;
      // Balances go to this record's own user, whichever record is loaded.
      if (UserInfoInventory::GetItemType(item.idx) == E_InventoryItemType::currency)
        record.user.AddCurrency(static_cast<E_Currency>(item.idx), item.count);
      else
        record.inventory.AddInventoryItem(item);
      granted.push_back(item);
    }
    // What the back end marked received must not be lost to a crash.
    if (reason.isMail && !granted.empty()) RecordChanges::ChangedNow(RecordChangeKind::mail);
  }
  LogGains(granted, reason);
  return granted;
}

// A gain record needs both a nonzero source and a positive total: a kMainQuest grant of 100
// diamonds and 5 pearls logs the diamonds with source 2 and no pearls, since its pearl source is
// 0.
void RewardGrant::LogGains(const std::vector<InventoryItemInfo>& granted, const Reason& reason) {
  IEconomyLog& logs = NeighbourServices::economyLog();
  BigInteger dia = Total(granted, E_Currency::Dia);
  BigInteger pearl = Total(granted, E_Currency::Pearl);
  BigInteger scroll = Total(granted, E_Currency::Scroll);
  BigInteger zero(0);
  if (reason.diaSource != 0 && dia > zero)
    logs.LogDiaData(IEconomyLog::GainRecord(reason.diaSource, dia));
  if (reason.pearlSource != 0 && pearl > zero)
    logs.LogPearlData(IEconomyLog::GainRecord(reason.pearlSource, pearl));
  if (reason.scrollSource != 0 && scroll > zero)
    logs.LogScrollData(IEconomyLog::GainRecord(reason.scrollSource, scroll));
  // Independent of diaSource: diamonds granted for kFirstClear give both a gain record with source
  // 1 and this event.
  if (reason.diaGetEvent && dia > zero) logs.LogDiaGet(dia);
}
