/*
 * Keeps the store part of the player record: permanent buffs, purchase counts, battle passes with
 * their claimed rewards, and gacha experience. CanPurchase decides from the counts and buffs that
 * SetPurchase later updates, and SetPurchase also grants the product's contents and reports the
 * change so that everything is saved together. HasAlarmForBattlePass combines the claimed rewards
 * with the player's progress from UserInfoManager. Write and FromJson mirror each other by member
 * name, and Repair must bring the buff list to full length before it is written by index.
 */
#include "player/UserInfoStore.h"

#include <nlohmann/json.hpp>

#include "core/KoreanCalendar.h"
#include "data/DatabaseStore/BattlePassData.h"
#include "data/DatabaseStore/BattlePassRewardData.h"
#include "data/DatabaseStore/StoreData.h"
#include "engine/Log.h"
#include "player/E_LimitType.h"
#include "player/NeighbourServices.h"
#include "player/RecordChanges.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"
#include "player/RewardGrant.h"

using DatabaseStore::BattlePassData;
using DatabaseStore::BattlePassRewardData;
using DatabaseStore::StoreData;

namespace {

constexpr int kBattlePassProductType = 9;

// The dates are UTC times, compared by day, week or month on the Korean calendar. Types without a
// period give true, meaning their count never starts over.
bool SamePeriod(E_LimitType type, const DateTime& a, const DateTime& b) {
  switch (type) {
    case E_LimitType::countForDay:
      return KoreanCalendar::IsSameDayInKorea(a, b);
    case E_LimitType::countForWeek:
      return KoreanCalendar::IsSameWeekInKorea(a, b);
    case E_LimitType::countForMonth:
      return KoreanCalendar::IsSameMonthInKorea(a, b);
    default:
      return true;
  }
}

// The caller's name goes into the log message; callers must still handle the null row.
std::shared_ptr<StoreData> ProductOrError(int productIdx, const char* caller) {
  auto row = RecordTables::Store(productIdx);
  if (!row)
    engine::Log::Error(std::string(caller) + ": no store product " + std::to_string(productIdx));
  return row;
}

// Fills a map from a JSON object whose member names are integers. A missing or null object leaves
// the map as it was, and a null entry becomes a default T. The path grows with every level so that
// an error can name the exact entry.
template <class T>
void ReadIntKeyed(const RecordJson::Json& json, const char* key, OrderedMap<int, T>& out,
                  const std::string& path, T (*read)(const RecordJson::Json&, const std::string&)) {
  const RecordJson::Json* dictionary = RecordJson::Find(json, key);
  if (!dictionary || dictionary->is_null()) return;
  std::string where = RecordJson::MemberPath(path, key);
  RecordJson::RequireObject(*dictionary, where);
  for (const auto& [entryKey, value] : dictionary->items()) {
    std::string entryPath = RecordJson::MemberPath(where, entryKey);
    out.Set(RecordJson::ParseIntKey(entryKey, entryPath),
            value.is_null() ? T() : read(value, entryPath));
  }
}

// Accepts a JSON boolean and nothing else: 1, "true" and null go to Fail. This differs from
// ReadIntKeyed, where a null entry gives a default value.
bool ReadFlag(const RecordJson::Json& value, const std::string& path) {
  if (!value.is_boolean()) RecordJson::Fail(path, "expected true or false");
  return value.get<bool>();
}

}  // namespace

bool UserInfoStore::CanPurchase(int productIdx) const {
  auto row = ProductOrError(productIdx, "CanPurchase");
  if (!row) return false;
  // Products 1 to 4 stand for buffs 0 to 3, so product 3 can be bought while buff 2 is not owned.
  if (productIdx >= 1 && productIdx <= 4) return !GetBuff(static_cast<E_StoreBuff>(productIdx - 1));
  if (productIdx == 6) return !GetBuff(E_StoreBuff::buffAuto);
  // Product 5 contains all four buffs, so owning even one of them rules it out.
  if (productIdx == 5) {
    for (int i = 0; i < 4; ++i)
      if (GetBuff(static_cast<E_StoreBuff>(i))) return false;
    return true;
  }
  auto type = static_cast<E_LimitType>(row->sell_limit_type);
  if (type == E_LimitType::NONE) return true;
  // No entry means no counted purchase yet, so no limit can have been reached.
  const PurchaseInfo* info = dicPurchaseInfo.Find(productIdx);
  if (!info) return true;
  switch (type) {
    case E_LimitType::subscription:
      return false;
    case E_LimitType::countForAllTime:
      return info->totalPurchaseCount < info->maxLimit;
    case E_LimitType::countForDay:
    case E_LimitType::countForWeek:
    case E_LimitType::countForMonth:
      // A full count blocks only within its own period. With 3 of 3 bought and the last purchase
      // in an earlier period, this gives true although the stored count is still 3; the next
      // SetPurchaseLimitInfo sets it to 1.
      return info->totalPurchaseCount < info->maxLimit ||
             !SamePeriod(type, info->lastDate, DateTime::UtcNow());
    default:
      return true;
  }
}

// Counts one purchase of a limited product. Types other than all-time, day, week and month store
// nothing here.
void UserInfoStore::SetPurchaseLimitInfo(int productIdx) {
  auto row = ProductOrError(productIdx, "SetPurchaseLimitInfo");
  if (!row) return;
  auto type = static_cast<E_LimitType>(row->sell_limit_type);
  bool periodic = type == E_LimitType::countForDay || type == E_LimitType::countForWeek ||
                  type == E_LimitType::countForMonth;
  if (type != E_LimitType::countForAllTime && !periodic) return;
  DateTime now = DateTime::UtcNow();
  PurchaseInfo* info = dicPurchaseInfo.Find(productIdx);
  if (!info) {
    // The limit is copied from the table with the first purchase; CanPurchase then compares with
    // this stored copy, not with the row.
    dicPurchaseInfo.Set(productIdx, PurchaseInfo{1, now, row->sell_limit_type, row->sell_count});
    return;
  }
  if (type == E_LimitType::countForAllTime) {
    info->totalPurchaseCount += 1;
    return;
  }
  // lastDate must still hold the previous purchase here, so it is updated afterwards. Two
  // purchases in the period and one more give 3; the first one in a new period gives 1.
  info->totalPurchaseCount =
      SamePeriod(type, info->lastDate, now) ? info->totalPurchaseCount + 1 : 1;
  info->lastDate = now;
}

// Translates the app store's identifier into the table index; the first matching row wins, and the
// overload below does the rest.
bool UserInfoStore::SetPurchase(const std::string& appStoreProductId) {
  for (const auto& row : StoreData::StoreDataList)
    if (row && row->product_id == appStoreProductId) return SetPurchase(row->idx);
  engine::Log::Error("SetPurchase: no store product with the identifier \"" + appStoreProductId +
                     "\"");
  return false;
}

// Applies a purchase without asking CanPurchase; the limits must be checked before the payment.
// False means the product is unknown and nothing was changed.
bool UserInfoStore::SetPurchase(int productIdx) {
  auto row = ProductOrError(productIdx, "SetPurchase");
  if (!row) return false;
  // The contents, the product's flags and its count reach the file in one save.
  RecordChanges::Batch oneSave;
  std::vector<InventoryItemInfo> contents;
  for (const auto& item : row->package_product)
    if (item) contents.push_back(*item);
  RewardGrant::Grant(contents, RewardGrant::kStorePackage);
  // The branches exclude one another: the battle-pass type is tested before the product number,
  // and a purchase is counted only for products that are neither a pass nor numbered 1 to 6.
  if (row->type == kBattlePassProductType) {
    bool found = false;
    for (const auto& pass : BattlePassData::BattlePassDataList) {
      if (!pass || pass->premium_release_package_idx != productIdx) continue;
      storeBattlePass.Set(pass->idx, true);
      found = true;
      break;
    }
    if (!found)
      engine::Log::Error("SetPurchase: no battle pass is unlocked by product " +
                         std::to_string(productIdx));
  } else if (productIdx >= 1 && productIdx <= 5) {
    // A list read from a file may be shorter than the indices used below; Repair lengthens it
    // first.
    Repair();
    if (productIdx == 5)
      for (int i = 0; i < 4; ++i) storeBuffs[i] = true;
    else
      storeBuffs[productIdx - 1] = true;
    // Relies on the four adBuff quests having consecutive enum values, starting with adBuff1.
    for (int i = 0; i < 4; ++i)
      NeighbourServices::quests().SetQuestData(
          static_cast<E_Quest>(static_cast<int>(E_Quest::adBuff1) + i), 1);
  } else if (productIdx == 6) {
    Repair();
    storeBuffs[static_cast<int>(E_StoreBuff::buffAuto)] = true;
  } else if (row->sell_limit_type != static_cast<int>(E_LimitType::NONE)) {
    SetPurchaseLimitInfo(productIdx);
  }
  isIapPlayer = true;
  // Comes after the last flag is set and while oneSave is still in scope, so the report belongs to
  // the same batch as the contents.
  RecordChanges::ChangedNow(RecordChangeKind::quests);
  return true;
}

// Checks the index against the actual length, so a list not yet repaired reads as "not owned"
// instead of being read past its end.
bool UserInfoStore::GetBuff(E_StoreBuff buff) const {
  int i = static_cast<int>(buff);
  return i >= 0 && i < static_cast<int>(storeBuffs.size()) && storeBuffs[i];
}

bool UserInfoStore::IsReceived(int rewardIdx, bool isFree) const {
  const ReceivedInfo* info = dicReceivedInfo.Find(rewardIdx);
  return info && (isFree ? info->isFreeReceived : info->isPassReceived);
}

// The free and the pass reward of a step share one entry. A first claim with isFree true stores
// {true, false}; a later claim of the pass reward sets the other flag and keeps the first. No
// change is reported from here, so saving is up to the caller.
void UserInfoStore::SetReceived(int rewardIdx, bool isFree) {
  if (ReceivedInfo* info = dicReceivedInfo.Find(rewardIdx)) {
    (isFree ? info->isFreeReceived : info->isPassReceived) = true;
    return;
  }
  dicReceivedInfo.Set(rewardIdx, ReceivedInfo{isFree, !isFree});
}

// An entry stored as false counts as not bought, just like a missing one.
bool UserInfoStore::IsPurchasedBattlePass(int passIdx) const {
  const bool* bought = storeBattlePass.Find(passIdx);
  return bought && *bought;
}

// True as soon as one reached step has something to claim: its free reward, or its pass reward if
// the pass is bought. Without a loaded record there is no alarm.
bool UserInfoStore::HasAlarmForBattlePass(int tab) const {
  const UserInfoUser* user = UserInfoManager::user();
  if (!user) return false;
  for (const auto& step : BattlePassRewardData::BattlePassRewardDataList) {
    if (!step) continue;
    int group = step->pass_levelup_group_idx;
    // Tabs select steps by their group number; a tab other than 1, 2 or 3 skips none of them and
    // so covers the whole table.
    if (tab == 1 && group > 200) continue;
    if (tab == 2 && (group < 200 || group > 300)) continue;
    if (tab == 3 && group < 300) continue;
    auto pass = RecordTables::BattlePass(group);
    if (!pass) {
      engine::Log::Error("battle-pass step " + std::to_string(step->idx) + " names no pass " +
                         std::to_string(group));
      continue;
    }
    // Progress is the player's level unless the pass is of the stage or tier type. For stages it
    // is one less than highestStage: a goal of 50 is reached when highestStage is 51.
    int progress = user->nowLevel;
    if (pass->type == static_cast<int>(E_BattlePass::stage)) progress = user->highestStage - 1;
    if (pass->type == static_cast<int>(E_BattlePass::tier)) progress = user->userTier;
    if (progress < step->goal_count) continue;
    if (!IsReceived(step->idx, true)) return true;
    if (!IsReceived(step->idx, false) && IsPurchasedBattlePass(pass->idx)) return true;
  }
  return false;
}

// Missing buffs are added as false, existing ones keep their value, and entries beyond
// kStoreBuffCount are cut off.
void UserInfoStore::Repair() {
  storeBuffs.resize(kStoreBuffCount, false);
}

// The sum is formed in 64 bits because an overflowing int addition is undefined. With totalExp at
// 2147483000, adding 1000 gives 2147484000, above the limit of 2147483647, so the total stays
// unchanged. The level is not adjusted here.
void UserInfoStore::GachaInfo::AddExp(int count) {
  int64_t sum = static_cast<int64_t>(totalExp) + count;
  if (sum > INT32_MAX || sum < INT32_MIN) {
    engine::Log::Error("GachaInfo.AddExp: " + std::to_string(count) +
                       " would leave the int range; refused");
    return;
  }
  totalExp = static_cast<int>(sum);
}

// The member names must stay the same as in FromJson, or saved counts are not found again on
// loading.
void UserInfoStore::PurchaseInfo::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Member("totalPurchaseCount", totalPurchaseCount);
  w.Member("lastDate", lastDate);
  w.Member("limitType", limitType);
  w.Member("maxLimit", maxLimit);
  w.EndObject();
}

UserInfoStore::PurchaseInfo UserInfoStore::PurchaseInfo::FromJson(const RecordJson::Json& json,
                                                                  const std::string& path) {
  RecordJson::RequireObject(json, path);
  PurchaseInfo info;
  RecordJson::Read(json, "totalPurchaseCount", info.totalPurchaseCount, path);
  RecordJson::Read(json, "lastDate", info.lastDate, path);
  RecordJson::Read(json, "limitType", info.limitType, path);
  RecordJson::Read(json, "maxLimit", info.maxLimit, path);
  return info;
}

void UserInfoStore::ReceivedInfo::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Member("isFreeReceived", isFreeReceived);
  w.Member("isPassReceived", isPassReceived);
  w.EndObject();
}

UserInfoStore::ReceivedInfo UserInfoStore::ReceivedInfo::FromJson(const RecordJson::Json& json,
                                                                  const std::string& path) {
  RecordJson::RequireObject(json, path);
  ReceivedInfo info;
  RecordJson::Read(json, "isFreeReceived", info.isFreeReceived, path);
  RecordJson::Read(json, "isPassReceived", info.isPassReceived, path);
  return info;
}

void UserInfoStore::GachaInfo::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Member("level", level);
  w.Member("totalExp", totalExp);
  w.Member("lastReceiveRewardLevel", lastReceiveRewardLevel);
  w.EndObject();
}

UserInfoStore::GachaInfo UserInfoStore::GachaInfo::FromJson(const RecordJson::Json& json,
                                                            const std::string& path) {
  RecordJson::RequireObject(json, path);
  GachaInfo info;
  RecordJson::Read(json, "level", info.level, path);
  RecordJson::Read(json, "totalExp", info.totalExp, path);
  RecordJson::Read(json, "lastReceiveRewardLevel", info.lastReceiveRewardLevel, path);
  return info;
}

void UserInfoStore::Write(RecordWriter& w) const {
  w.BeginObject();
  w.Member("isIapPlayer", isIapPlayer);
  w.Bools("storeBuffs", storeBuffs);
  w.Key("dicPurchaseInfo");
  w.BeginObject();
  for (const auto& [idx, info] : dicPurchaseInfo) {
    // JSON member names are strings, so the integer keys are written as text and turned back by
    // ParseIntKey in FromJson.
    w.Key(std::to_string(idx));
    info.Write(w);
  }
  w.EndObject();
  w.Key("dicReceivedInfo");
  w.BeginObject();
  for (const auto& [idx, info] : dicReceivedInfo) {
    w.Key(std::to_string(idx));
    info.Write(w);
  }
  w.EndObject();
  w.Key("cardGacha");
  cardGacha.Write(w);
  w.Key("weaponGacha");
  weaponGacha.Write(w);
  w.Key("horseGacha");
  horseGacha.Write(w);
  w.Key("treasureGacha");
  treasureGacha.Write(w);
  w.Key("storeBattlePass");
  w.BeginObject();
  for (const auto& [idx, bought] : storeBattlePass) w.Member(std::to_string(idx), bought);
  w.EndObject();
  w.EndObject();
}

// Starts from a default store and overwrites what the file contains. The buff list can have a
// different length in the file; it is not corrected here, so Repair has to follow.
UserInfoStore UserInfoStore::FromJson(const RecordJson::Json& json, const std::string& path) {
  RecordJson::RequireObject(json, path);
  UserInfoStore store;
  RecordJson::Read(json, "isIapPlayer", store.isIapPlayer, path);
  RecordJson::Read(json, "storeBuffs", store.storeBuffs, path);
  ReadIntKeyed(json, "dicPurchaseInfo", store.dicPurchaseInfo, path, &PurchaseInfo::FromJson);
  ReadIntKeyed(json, "dicReceivedInfo", store.dicReceivedInfo, path, &ReceivedInfo::FromJson);
  // A missing or null gacha entry keeps its default values, so records without one still load.
  auto readGacha = [&](const char* key, GachaInfo& gacha) {
    const RecordJson::Json* value = RecordJson::Find(json, key);
    if (value && !value->is_null())
      gacha = GachaInfo::FromJson(*value, RecordJson::MemberPath(path, key));
  };
  readGacha("cardGacha", store.cardGacha);
  readGacha("weaponGacha", store.weaponGacha);
  readGacha("horseGacha", store.horseGacha);
  readGacha("treasureGacha", store.treasureGacha);
  const RecordJson::Json* passes = RecordJson::Find(json, "storeBattlePass");
  if (passes && !passes->is_null()) {
    std::string where = RecordJson::MemberPath(path, "storeBattlePass");
    RecordJson::RequireObject(*passes, where);
    for (const auto& [key, value] : passes->items()) {
      std::string entryPath = RecordJson::MemberPath(where, key);
      store.storeBattlePass.Set(RecordJson::ParseIntKey(key, entryPath),
                                ReadFlag(value, entryPath));
    }
  }
  return store;
}
