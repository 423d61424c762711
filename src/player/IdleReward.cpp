/*
 * Turns the time since the last save into a whole number of minutes, multiplies it by the stage's
 * gold and experience rates, and grants both together. Pay leaves the decision whether anything is
 * due to IdleMinutes and clears the shared save date before it grants, so a call that still finds
 * the date cleared pays nothing.
 */
#include "player/IdleReward.h"

#include <algorithm>
#include <chrono>

#include "data/DatabaseStage/StageData.h"
#include "data/E_InventoryItem.h"
#include "player/RecordChanges.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"
#include "player/RewardGrant.h"

std::optional<int> IdleReward::IdleMinutes(const DateTime& lastSave, const DateTime& now,
                                           int maxMinutes) {
  if (lastSave == DateTime::MinValue()) return std::nullopt;
  double minutes = std::chrono::duration<double>(now.time - lastSave.time).count() / 60;
  // With a cap of 60, a gap of 0.5 minutes is not due, 90.7 minutes pays 60, and -5 minutes passes
  // this test to be raised to 0 below.
  if (minutes >= 0 && minutes < 1) return std::nullopt;
  return std::clamp(static_cast<int>(std::max(0.0, minutes)), 0, std::max(0, maxMinutes));
}

std::optional<IdleReward::Payout> IdleReward::Pay(const DatabaseStage::StageData& stage) {
  UserInfoManager* manager = UserInfoManager::Instance();
  if (!manager || !manager->userInfo()) return std::nullopt;
  // A negative cap counts as 0 in IdleMinutes, which keeps the clamp's bounds in order.
  int cap = static_cast<int>(RecordTables::CommonValue("afkTimeMax"));
  std::optional<int> minutes = IdleMinutes(manager->lastSaveDate, DateTime::UtcNow(), cap);
  if (!minutes) return std::nullopt;
  Payout payout{*minutes, BigInteger(*minutes) * BigInteger(stage.afk_gold_amount),
                BigInteger(*minutes) * BigInteger(stage.afk_exp_amount)};
  manager->lastSaveDate = DateTime::MinValue();
  RecordChanges::Batch oneSave;
  RewardGrant::Grant({{static_cast<int>(E_InventoryItem::Gold), payout.gold},
                      {static_cast<int>(E_InventoryItem::Exp), payout.exp}},
                     RewardGrant::kIdleReward);
  RecordChanges::ChangedNow(RecordChangeKind::currency);
  return payout;
}
