/*
 * Decides whether the next sweep is free or bought, prices it, works out its rewards and plays it.
 * The two day counts in the user record drive all of this and are read as they stand, so
 * ResetIfNewDay has to run before the other calls once the Korean day has changed. Play pays the
 * reward list it is handed, normally one from GetRewards, without recomputing it.
 */
#include "player/SweepRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/KoreanCalendar.h"
#include "data/DatabaseStage/ItemDrop.h"
#include "data/DatabaseStage/StageData.h"
#include "engine/Log.h"
#include "player/E_Currency.h"
#include "player/RecordChanges.h"
#include "player/RecordTables.h"
#include "player/UserInfo.h"

namespace {

constexpr int kGold = 102;
constexpr int kExp = 901;

// A float amount as a big integer, the fraction dropped; never below zero.
BigInteger WholeAmount(float value) {
  // Written as a negated test so that NaN also gives 0, along with zero and negative amounts. 12.9
  // becomes 12.
  if (!(value > 0)) return BigInteger(0);
  return BigInteger::FromDouble(std::floor(static_cast<double>(value)));
}

}  // namespace

bool SweepRules::IsSoldOut(const UserInfoUser& user) {
  return user.sweepDiaTodayCount >= kDiaSweepsPerDay;
}

bool SweepRules::ResetIfNewDay(UserInfoUser& user, const DateTime& now) {
  if (KoreanCalendar::IsSameDayInKorea(user.lastSweepDate, now)) return false;
  // With both counts at 0 there is nothing to reset, so no change is reported. This also ends
  // repeat calls after a reset, since lastSweepDate moves only in Play.
  if (user.sweepAdTodayCount == 0 && user.sweepDiaTodayCount == 0) return false;
  user.sweepAdTodayCount = 0;
  user.sweepDiaTodayCount = 0;
  RecordChanges::Changed(RecordChangeKind::quests);
  return true;
}

int SweepRules::AdCount() {
  return static_cast<int>(RecordTables::CommonValue("normalBattleSweepAdCount"));
}

bool SweepRules::IsAdMode(const UserInfoUser& user) {
  return AdCount() > user.sweepAdTodayCount;
}

int SweepRules::GetPrice(const UserInfoUser& user) {
  // 0 bought sweeps read price 1 and 4 read price 5; the clamp keeps a count of 5 on price 5
  // instead of asking for a sixth.
  int n = std::clamp(user.sweepDiaTodayCount + 1, 1, kDiaSweepsPerDay);
  return static_cast<int>(RecordTables::CommonValue("normalBattleSweepPrice" + std::to_string(n)));
}

std::string SweepRules::GetPriceText(const UserInfoUser& user) {
  return IsSoldOut(user) ? "-" : std::to_string(GetPrice(user));
}

std::vector<InventoryItemInfo> SweepRules::GetRewards(const DatabaseStage::StageData& stage,
                                                      float goldGain, float expGain) {
  const float time = RecordTables::CommonValue("normalBattleSweepTime");
  const float runs = static_cast<float>(stage.sweep_count);
  // Sums and products of table numbers in 64 bits: a big stage must not wrap.
  float goldSum = static_cast<float>(int64_t{stage.gold_drop_min} + stage.gold_drop_max);
  float expRuns = static_cast<float>(int64_t{stage.exp_drop} * stage.sweep_count);
  std::vector<InventoryItemInfo> rewards;
  // Half of min plus max is the average drop. With drops of 100 to 300, 10 runs, time 2 and gain
  // 1.5 this pays 200 * 10 * 2 * 1.5 = 6000.
  rewards.emplace_back(kGold, WholeAmount(goldGain * (time * (goldSum * 0.5f * runs))));
  rewards.emplace_back(kExp, WholeAmount(expGain * (time * expRuns)));
  for (const auto& drop : DatabaseStage::ItemDrop::ItemDropList) {
    if (!drop || drop->drop_idx != stage.item_drop_idx) continue;
    float sum = static_cast<float>(int64_t{drop->item_drop_min} + drop->item_drop_max);
    // Item drops are scaled by their rate but not by the player's gains: 1 to 3 items at rate 0.5,
    // 10 runs and time 2 give 20.
    rewards.emplace_back(drop->currency_type,
                         WholeAmount(time * (sum * 0.5f * drop->item_drop_rate * runs)));
  }
  return rewards;
}

std::vector<InventoryItemInfo> SweepRules::GetRewards(const UserInfoUser& user, float goldGain,
                                                      float expGain) {
  auto stage = RecordTables::Stage(user.highestStage);
  if (!stage) {
    engine::Log::Error("sweep: no StageData row " + std::to_string(user.highestStage));
    // Play answers an empty list with noStage.
    return {};
  }
  return GetRewards(*stage, goldGain, expGain);
}

SweepRules::Result SweepRules::Play(UserInfo& info, bool isAd,
                                    const std::vector<InventoryItemInfo>& rewards,
                                    const DateTime& now) {
  UserInfoUser& user = info.user;
  if (rewards.empty()) return Result::noStage;
  // Refuses both ways: a free sweep when none is left, and a bought one while free ones remain.
  if (isAd != IsAdMode(user)) return Result::wrongMode;
  int price = 0;
  if (!isAd) {
    // Must come before GetPrice, which still returns the fifth price once the day is sold out.
    if (IsSoldOut(user)) return Result::soldOut;
    price = GetPrice(user);
    if (!user.IsPurchasable(E_Currency::Dia, price)) return Result::noDiamonds;
  }
  RecordChanges::Batch oneSave;
  // A free sweep leaves the price at 0 and touches no currency.
  if (price > 0) user.AddCurrency(E_Currency::Dia, -price);
  for (const InventoryItemInfo& reward : rewards) info.inventory.AddInventoryItem(reward);
  if (isAd)
    user.sweepAdTodayCount += 1;
  else
    user.sweepDiaTodayCount += 1;
  // Dates the counts for the next ResetIfNewDay. If that was not run first on a new day, the old
  // day's counts would carry on under this date.
  user.lastSweepDate = now;
  // The day's count must reach the disk with the diamonds, whatever the rewards asked for.
  RecordChanges::ChangedNow(RecordChangeKind::quests);
  return Result::done;
}
