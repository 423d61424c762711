/*
 * Gates, counts and pays destruction battles on the player's record. Enter only checks and
 * remembers a battle; the Scroll goes and the play counts later, in PayWin or Sweep, through
 * SpendScroll and CountPlay. The daily counters are valid only after RefreshPlayDate has compared
 * lastPlayDate with now, so entry, sweep, reset and counting call it before they use them.
 * RaiseBest feeds highScore, which Sweep pays out, and highStage, from which MaxStage derives the
 * stage limit.
 */
#include "player/DestructionProgress.h"

#include <algorithm>
#include <climits>
#include <string>

#include <nlohmann/json.hpp>

#include "core/KoreanCalendar.h"
#include "player/DestructionStages.h"
#include "player/IEconomyLog.h"
#include "player/IQuestReporter.h"
#include "player/NeighbourServices.h"
#include "player/RecordChanges.h"
#include "player/RecordTables.h"
#include "player/UserInfoUser.h"

int DestructionProgress::DailyCount() {
  return static_cast<int>(RecordTables::CommonValue("DestructionBattleDailyCount"));
}

int DestructionProgress::ResetCount() {
  return static_cast<int>(RecordTables::CommonValue("DestructionBattleResetCount"));
}

// The row name is one ahead of the count: 0 bought reads "DestructionBattleResetPrice1", 4 bought
// reads "...Price5", and 5 or a negative count gives INT_MAX without a lookup.
int DestructionProgress::ResetPrice(int todayInitCount) {
  if (todayInitCount < 0 || todayInitCount >= 5) return INT_MAX;
  return static_cast<int>(RecordTables::CommonValue("DestructionBattleResetPrice" +
                                                    std::to_string(todayInitCount + 1)));
}

int DestructionProgress::MaxStage(const DestructionUserInfo& info, int realMaxStage) {
  // With 30 rows, a best of 0 gives 1 and a best of 30 gives 30, not 31. The inner max keeps the
  // upper bound at 1 or more for an empty table, since std::clamp needs low <= high.
  return std::clamp(info.highStage + 1, 1, std::max(1, realMaxStage));
}

DestructionUserInfo& DestructionProgress::Info(UserInfoUser& user, E_Destruction kind) {
  return user.destructionUserInfo[kind];
}

void DestructionProgress::RefreshPlayDate(DestructionUserInfo& info, const DateTime& now) {
  if (KoreanCalendar::IsSameDayInKorea(info.lastPlayDate, now)) return;
  // Counters already at zero need no save. lastPlayDate keeps its old day here; the callers that
  // use the day stamp it.
  if (info.todayCount == 0 && info.todayInitCount == 0) return;
  info.todayCount = 0;
  info.todayInitCount = 0;
  RecordChanges::ChangedNow(RecordChangeKind::progress);
}

bool DestructionProgress::HasPlaysLeft(const DestructionUserInfo& info) {
  return info.todayCount < DailyCount();
}

int DestructionProgress::Enter(UserInfoUser& user, E_Destruction kind, int stageNum,
                               const DateTime& now) {
  if (!user.IsPurchasable(E_Currency::Scroll, 1)) return kNoScroll;
  DestructionUserInfo& info = Info(user, kind);
  RefreshPlayDate(info, now);
  if (!HasPlaysLeft(info)) return kNoPlaysLeft;
  const int rows = DestructionStages::RowCount(kind);
  // The range test comes first, so a number outside it never reaches Find, which would log an
  // error. Find still has to run, because a row within the range can be missing or unreadable.
  if (stageNum < 1 || stageNum > MaxStage(info, rows) || !DestructionStages::Find(kind, stageNum))
    return kClearFirst;
  // Stamping the day is correct only after RefreshPlayDate above; done earlier, yesterday's
  // counters would pass for today's.
  info.lastPlayDate = now;
  info.lastPlayStage = stageNum;
  RecordChanges::ChangedNow(RecordChangeKind::progress);
  return 0;
}

BigInteger DestructionProgress::Reward(int killCount, int dropAmount) {
  // Both factors are widened before multiplying: 50,000 kills worth 100,000 each make
  // 5,000,000,000, which an int cannot hold.
  return BigInteger(killCount) * BigInteger(dropAmount);
}

// Reward and stage rise independently, so a replay of a lower stage can still raise highScore.
// Winning stage 5 with a best of 4 sets highStage 5 and lastPlayStage 6, which may lie past the
// table. Nothing is saved here.
void DestructionProgress::RaiseBest(DestructionUserInfo& info, int stageNum,
                                    const BigInteger& reward) {
  if (reward > info.highScore) info.highScore = reward;
  if (info.highStage < stageNum) {
    info.highStage = stageNum;
    info.lastPlayStage = stageNum + 1;
  }
}

void DestructionProgress::PayWin(UserInfoUser& user, E_Destruction kind, const BigInteger& reward,
                                 const DateTime& now) {
  NeighbourServices::quests().SetQuestData(E_Quest::destructionSuccess, 1);
  NeighbourServices::quests().SetQuestData(DestructionStages::SuccessQuest(kind), 1);
  user.AddCurrency(DestructionStages::GetReward(kind), reward);
  SpendScroll(user, kind);
  // A battle won after Korean midnight counts for the new day: CountPlay first clears yesterday's
  // plays, then counts this one as 1.
  CountPlay(Info(user, kind), now);
  RecordChanges::ChangedNow(RecordChangeKind::progress);
}

DestructionProgress::SweepResult DestructionProgress::Sweep(UserInfoUser& user,
                                                            E_Destruction kind,
                                                            const DateTime& now) {
  SweepResult result;
  DestructionUserInfo& info = Info(user, kind);
  RefreshPlayDate(info, now);
  // A best reward of zero means there is nothing to pay again, so this refusal comes before the
  // Scroll and play checks.
  if (info.highScore <= BigInteger(0)) {
    result.refusal = kNeverWon;
    return result;
  }
  if (!user.IsPurchasable(E_Currency::Scroll, 1)) {
    result.refusal = kNoScroll;
    return result;
  }
  if (!HasPlaysLeft(info)) {
    result.refusal = kNoPlaysLeft;
    return result;
  }
  result.item = DestructionStages::GetReward(kind);
  result.amount = info.highScore;
  user.AddCurrency(result.item, result.amount);
  NeighbourServices::quests().SetQuestData(DestructionStages::SuccessQuest(kind), 1);
  NeighbourServices::quests().SetQuestData(E_Quest::destructionSuccess, 1);
  SpendScroll(user, kind);
  CountPlay(info, now);
  RecordChanges::ChangedNow(RecordChangeKind::progress);
  return result;
}

int DestructionProgress::CheckReset(UserInfoUser& user, E_Destruction kind, const DateTime& now) {
  DestructionUserInfo& info = Info(user, kind);
  RefreshPlayDate(info, now);
  // The price is tested before the limit, so a player who fails both is told kNoDiamonds.
  if (!user.IsPurchasable(E_Currency::Dia, ResetPrice(info.todayInitCount))) return kNoDiamonds;
  if (info.todayInitCount >= ResetCount()) return kNoResetsLeft;
  return 0;
}

int DestructionProgress::BuyReset(UserInfoUser& user, E_Destruction kind, const DateTime& now) {
  if (int refusal = CheckReset(user, kind, now)) return refusal;
  DestructionUserInfo& info = Info(user, kind);
  // The price must be read before todayInitCount rises, or the next reset's price would be
  // charged. CheckReset has already brought the counter up to today.
  const int price = ResetPrice(info.todayInitCount);
  user.AddCurrency(E_Currency::Dia, -price);
  info.todayCount = 0;
  info.todayInitCount += 1;
  // The reset belongs to today: a later day clears it again.
  info.lastPlayDate = now;
  RecordChanges::ChangedNow(RecordChangeKind::progress);
  return 0;
}

void DestructionProgress::CountPlay(DestructionUserInfo& info, const DateTime& now) {
  RefreshPlayDate(info, now);
  info.todayCount += 1;
  info.lastPlayDate = now;
}

void DestructionProgress::SpendScroll(UserInfoUser& user, E_Destruction kind) {
  nlohmann::ordered_json record;
  record["type"] = 2;
  record["type_id"] = static_cast<int>(kind);
  record["count"] = "1";
  NeighbourServices::economyLog().LogScrollData(std::move(record));
  user.AddCurrency(E_Currency::Scroll, -1);
}
