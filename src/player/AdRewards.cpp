/*
 * Grants ad buffs and diamond-video rewards on the player's advertisement record, and answers how
 * long a buff or cool-down still runs. Buffs are stored as end times and the diamond cool-down as
 * the time of the last video, so remaining time is computed from the UTC clock on each question.
 * GrantDia passes through CheckDia before it changes anything, and both grants collect their
 * changes in a batch before reporting them.
 */
#include "player/AdRewards.h"

#include <algorithm>
#include <chrono>

#include "engine/Log.h"
#include "player/E_Currency.h"
#include "player/E_StoreBuff.h"
#include "player/RecordChanges.h"
#include "player/RecordTables.h"
#include "player/StatusManager.h"
#include "player/UserInfoManager.h"
#include "player/RewardGrant.h"

namespace {

double AdSecondsUntil(const DateTime& end) {
  double left = std::chrono::duration<double>(end.time - DateTime::UtcNow().time).count();
  return std::max(0.0, left);
}

}  // namespace

bool AdRewards::IsPermanent(E_Ad buff) {
  int i = static_cast<int>(buff);
  // The range test comes first, so an index beyond buff4 never reaches the store. The cast relies
  // on both enums numbering the buffs alike.
  return i >= 0 && i <= static_cast<int>(E_Ad::buff4) &&
         UserInfoManager::store().GetBuff(static_cast<E_StoreBuff>(i));
}

void AdRewards::GrantBuff(E_Ad buff, bool useFree) {
  if (buff > E_Ad::buff4) {
    engine::Log::Error("ad buff: placement " + std::to_string(static_cast<int>(buff)) +
                       " is no buff");
    return;
  }
  // Opened before the first change, so the buff's end time and the free-use flag are saved
  // together.
  RecordChanges::Batch oneSave;
  UserInfo::Advertisement& ads = UserInfoManager::advertisement();
  ads.SetBuffPlay(buff);
  if (useFree) ads.SetBuffUsed(buff);
  RecordChanges::ChangedNow(RecordChangeKind::quests);
  // The stats are recomputed after the buff is recorded, so that they can take it into account.
  if (StatusManager::Exists()) StatusManager::Instance()->UpdateStatus();
}

double AdRewards::BuffSecondsLeft(E_Ad buff) {
  return AdSecondsUntil(UserInfoManager::advertisement().GetBuff(buff));
}

BigInteger AdRewards::DiaAmount() {
  return BigInteger(static_cast<long long>(RecordTables::CommonValue("AdRewardDiaAmount")));
}

int AdRewards::DiaDailyLimit() {
  return static_cast<int>(RecordTables::CommonValue("AdRewardDiaCount"));
}

int AdRewards::DiaCooldownSeconds() {
  return static_cast<int>(RecordTables::CommonValue("AdRewardDiaCooltime"));
}

bool AdRewards::IsCoolTime() {
  const UserInfo::Advertisement& ads = UserInfoManager::advertisement();
  if (ads.lastDiaDate == DateTime::MinValue()) return false;
  // The last instant still counts as cooling: with a 60-second cool-down, a video at 12:00:00
  // blocks until just after 12:01:00.
  return ads.lastDiaDate.AddSeconds(DiaCooldownSeconds()) >= DateTime::UtcNow();
}

bool AdRewards::IsViewMax() {
  // Reaching the limit is enough: with a limit of 5, the fifth counted video closes the day, and a
  // limit of 0 allows none.
  return RecordTables::CommonValue("AdRewardDiaCount") <=
         static_cast<float>(UserInfoManager::advertisement().GetTodayDia());
}

AdRewards::DiaState AdRewards::CheckDia() {
  if (IsCoolTime()) return DiaState::Cooling;
  if (IsViewMax()) return DiaState::AtLimit;
  return DiaState::Ready;
}

double AdRewards::DiaCooldownLeft() {
  const UserInfo::Advertisement& ads = UserInfoManager::advertisement();
  if (ads.lastDiaDate == DateTime::MinValue()) return 0;
  return AdSecondsUntil(ads.lastDiaDate.AddSeconds(DiaCooldownSeconds()));
}

bool AdRewards::GrantDia() {
  DiaState state = CheckDia();
  if (state != DiaState::Ready) {
    engine::Log::Warning(std::string("diamond video: no reward while ") +
                         (state == DiaState::Cooling ? "cooling down" : "at the daily limit"));
    return false;
  }
  BigInteger amount = DiaAmount();
  RecordChanges::Batch oneSave;
  UserInfoManager::advertisement().SetTodayDia(1);
  RewardGrant::Grant({{static_cast<int>(E_Currency::Dia), amount}}, RewardGrant::kDiamondVideo);
  RecordChanges::ChangedNow(RecordChangeKind::quests);
  return true;
}
