#include "player/MailGrant.h"

#include <nlohmann/json.hpp>

#include "data/DatabaseCard/CardData.h"
#include "engine/Log.h"
#include "player/E_Currency.h"
#include "player/E_InventoryItemType.h"
#include "player/IEconomyLog.h"
#include "player/NeighbourServices.h"
#include "player/UserInfoInventory.h"
#include "player/UserInfoManager.h"

namespace {

constexpr int kFirstCard = 1001;

}  // namespace

bool MailGrant::IsKnownItem(int itemIdx) {
  if (itemIdx <= 0) return false;
  E_InventoryItemType kind = UserInfoInventory::GetItemType(itemIdx);
  if (kind == E_InventoryItemType::none) return false;
  if (kind != E_InventoryItemType::card) return true;
  return DatabaseCard::CardData::CardDataMap.count(itemIdx - kFirstCard + 1) > 0;
}

bool MailGrant::Grant(const InventoryItemInfo& item) {
  if (!IsKnownItem(item.idx)) {
    engine::Log::Error("mail: item " + std::to_string(item.idx) + " is unknown; skipped");
    return false;
  }
  if (item.count.Sign() <= 0) {
    engine::Log::Error("mail: item " + std::to_string(item.idx) + " has count " +
                       item.count.ToString() + "; skipped");
    return false;
  }
  if (!UserInfoManager::Instance() || !UserInfoManager::Instance()->userInfo()) {
    engine::Log::Error("mail: no player record to grant item " + std::to_string(item.idx));
    return false;
  }
  UserInfoManager::inventory().AddInventoryItem(item);
  return true;
}

bool MailGrant::GrantOne(const InventoryItemInfo& item) {
  if (!Grant(item)) return false;
  UserInfoManager::SaveNow();
  if (item.idx == static_cast<int>(E_Currency::Dia))
    NeighbourServices::economyLog().LogDiaData(IEconomyLog::GainRecord(kDiaSource, item.count));
  return true;
}

std::vector<InventoryItemInfo> MailGrant::GrantAll(const std::vector<InventoryItemInfo>& items) {
  std::vector<InventoryItemInfo> granted;
  for (const InventoryItemInfo& item : items)
    if (Grant(item)) granted.push_back(item);
  if (!granted.empty()) UserInfoManager::SaveNow();
  IEconomyLog& logs = NeighbourServices::economyLog();
  for (const InventoryItemInfo& item : granted) {
    if (item.idx == static_cast<int>(E_Currency::Dia))
      logs.LogDiaData(IEconomyLog::GainRecord(kDiaSource, item.count));
    else if (item.idx == static_cast<int>(E_Currency::Pearl))
      logs.LogPearlData(IEconomyLog::GainRecord(kPearlSource, item.count));
    else if (item.idx == static_cast<int>(E_Currency::Scroll))
      logs.LogScrollData(IEconomyLog::GainRecord(kScrollSource, item.count));
  }
  return granted;
}
