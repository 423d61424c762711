/*
 * Builds the quest screen's rows from a table row and the player's record, pays out claims and
 * works out the reset countdown. View marks a record ready once its value reaches the goal, and
 * both claim methods accept just that state, 1. A daily claim leaves state 2 and reports itself to
 * the quest counter, which can complete the all-daily quest. A normal claim goes back to state 0
 * and keeps the surplus count.
 */
#include "player/QuestClaims.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "data/DatabaseQuest/DailyQuest.h"
#include "data/DatabaseQuest/NormalQuest.h"
#include "player/E_Quest.h"
#include "player/NeighbourServices.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"
#include "player/RewardGrant.h"

namespace {

QuestClaims::RowView View(QuestInfo* record, int goal, int amount, bool daily) {
  QuestClaims::RowView view;
  view.rewardCount = BigInteger(amount);
  if (!record) {
    view.gauge = "0/" + std::to_string(goal);
    return view;
  }
  view.hasRecord = true;
  // Drawing a row can change the record: without this step a value that already covers the goal
  // would show as running, and its claim would be refused.
  if (record->stateNum == 0 && record->value >= goal) record->stateNum = 1;
  view.state = record->stateNum;
  // std::clamp needs its upper bound not below the lower one, hence the max. With goal 5 and value
  // 7 a daily row reads 5/5 and a normal row 7/5.
  int shown = daily ? std::clamp(record->value, 0, std::max(goal, 0)) : record->value;
  if (goal > 0) {
    view.fill = static_cast<float>(record->value) / static_cast<float>(goal);
    // A ready normal row shows what ClaimNormal would pay: value 7, goal 3 and amount 10 give 20.
    if (!daily && record->stateNum != 0)
      view.rewardCount = BigInteger(record->value / goal) * BigInteger(amount);
  }
  view.gauge = std::to_string(shown) + "/" + std::to_string(goal);
  return view;
}

}  // namespace

QuestClaims::RowView QuestClaims::DailyRow(int kind) {
  auto row = RecordTables::DailyQuest(kind);
  if (!row || !UserInfoManager::Instance()) return {};
  return View(UserInfoManager::quest().GetDailyQuest(kind), row->quest_count,
              row->quest_reward_amount, true);
}

QuestClaims::RowView QuestClaims::NormalRow(int kind) {
  auto row = RecordTables::NormalQuest(kind);
  if (!row || !UserInfoManager::Instance()) return {};
  return View(UserInfoManager::quest().GetNormalQuest(kind), row->quest_count,
              row->quest_reward_amount, false);
}

bool QuestClaims::ClaimDaily(int kind) {
  auto row = RecordTables::DailyQuest(kind);
  if (!row || !UserInfoManager::Instance()) return false;
  QuestInfo* record = UserInfoManager::quest().GetDailyQuest(kind);
  if (!record || record->stateNum != 1) return false;
  record->stateNum = 2;
  // If the claimed quest is kCompleteDailyQuest itself, its state is already 2, so this report
  // does not count towards it again.
  NeighbourServices::quests().SetQuestData(static_cast<E_Quest>(kCompleteDailyQuest), 1);
  RewardGrant::Grant({{row->quest_reward_idx, BigInteger(row->quest_reward_amount)}},
                     RewardGrant::kDailyQuest);
  CheckDailyQuestAll();
  return true;
}

bool QuestClaims::ClaimNormal(int kind) {
  auto row = RecordTables::NormalQuest(kind);
  if (!row || row->quest_count <= 0 || !UserInfoManager::Instance()) return false;
  QuestInfo* record = UserInfoManager::quest().GetNormalQuest(kind);
  if (!record || record->stateNum != 1) return false;
  int completions = record->value / row->quest_count;
  // Value 7 with goal 3 pays 2 completions and leaves 1 towards the next.
  record->value %= row->quest_count;
  record->stateNum = 0;
  if (completions <= 0) return false;
  BigInteger total = BigInteger(row->quest_reward_amount) * BigInteger(completions);
  RewardGrant::Grant({{row->quest_reward_idx, total}}, RewardGrant::kNormalQuest);
  return true;
}

bool QuestClaims::CheckDailyQuestAll() {
  if (!UserInfoManager::Instance()) return false;
  UserInfo::Quest& quests = UserInfoManager::quest();
  QuestInfo* all = quests.GetDailyQuest(kCompleteDailyQuestAll);
  if (!all || all->stateNum != 0) return false;
  // The kCompleteDailyQuest entry is tested here too, so it has to be claimed before the all-daily
  // quest is reported.
  for (const QuestInfo& quest : quests.dailyList)
    if (quest.idx != kCompleteDailyQuestAll && quest.stateNum != 2) return false;
  NeighbourServices::quests().SetQuestData(static_cast<E_Quest>(kCompleteDailyQuestAll), 1);
  return true;
}

bool QuestClaims::IsNormalRowShown(int position) {
  if (!UserInfoManager::Instance()) return false;
  int records = static_cast<int>(UserInfoManager::quest().normalList.size());
  int table = static_cast<int>(DatabaseQuest::NormalQuest::NormalQuestList.size());
  return position >= 0 && position < records && position < table;
}

QuestClaims::Countdown QuestClaims::TimeLeft(const DateTime& initDate, const DateTime& now) {
  using namespace std::chrono;
  Countdown left;
  if (initDate <= now) return left;
  // 3725 seconds come out as 1 hour, 2 minutes and 5 seconds.
  auto total = duration_cast<seconds>(initDate.time - now.time).count();
  left.hours = static_cast<int>((total / 3600) % 24);
  left.minutes = static_cast<int>((total / 60) % 60);
  left.seconds = static_cast<int>(total % 60);
  return left;
}
