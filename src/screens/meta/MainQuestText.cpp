#include "screens/meta/MainQuestText.h"

#include "data/DatabaseQuest/MainQuest.h"
#include "frame/FrameText.h"
#include "player/E_Quest.h"
#include "player/NeighbourServices.h"
#include "player/QuestInfo.h"
#include "player/QuestManager.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"

namespace {

constexpr int kLeftText = 90059;

std::string Left(int left) {
  return FrameText::Get(kLeftText, {std::to_string(left)});
}

void ReportQuestText(E_Quest kind, int value) {
  NeighbourServices::quests().SetQuestData(kind, value);
}

}  // namespace

MainQuestText MainQuestText::Of(const QuestInfo& main) {
  MainQuestText text;
  auto row = RecordTables::MainQuest(main.idx);
  if (!row) return text;
  // The one goal number is passed as the argument of all three texts.
  std::string goal = std::to_string(row->quest_count);
  text.title = FrameText::Get(row->main_quest_title_idx, {goal});
  text.mini = FrameText::Get(row->quest_mini_string_idx, {goal});
  text.explain = FrameText::Get(row->main_quest_explain_idx, {goal});
  return text;
}

std::string MainQuestText::MiniGauge(const QuestInfo& main) {
  auto row = RecordTables::MainQuest(main.idx);
  if (!row) return "";
  E_Quest kind = static_cast<E_Quest>(row->quest_idx);
  int goal = row->quest_count;
  // A counting step with value 3 and goal 10 gives "(3/10)".
  if (!QuestManager::IsExtra(kind))
    return "(" + std::to_string(main.value) + "/" + std::to_string(goal) + ")";
  // Past this line the step is still running, so a step in another state is not reported again,
  // and the user pointer can be dereferenced.
  if (main.stateNum != 0 || !UserInfoManager::user()) return "";
  const UserInfo::User& user = *UserInfoManager::user();
  switch (kind) {
    case E_Quest::stageClearByIdx:
      // The comparison is strict because one less than highestStage is reported: with goal 10,
      // stage 10 reports nothing and stage 11 reports 10, which meets the goal.
      if (user.highestStage > goal) ReportQuestText(kind, user.highestStage - 1);
      return "";
    case E_Quest::tierLevelUpByIdx:
      if (user.userTier >= goal) {
        ReportQuestText(kind, user.userTier);
        return "";
      }
      // The goal is not reached here, so the number left is at least 1: goal 5 at tier 3 gives 2.
      return Left(goal - user.userTier);
    case E_Quest::userLevel:
      return Left(goal - user.nowLevel);
    case E_Quest::trainingHealthPowerByIdx:
    case E_Quest::trainingAttackPowerByIdx: {
      // Both training kinds share one path and differ only in the stat whose level is read.
      E_Status stat = kind == E_Quest::trainingHealthPowerByIdx ? E_Status::healthPowerIncrease
                                                                : E_Status::attackDamageIncrease;
      int level = UserInfoManager::training().GetTrainingLevel(stat);
      if (level >= goal) {
        ReportQuestText(kind, level);
        return "";
      }
      return Left(goal - level);
    }
    default:
      return "";
  }
}

std::string MainQuestText::PanelCount(const QuestInfo& main) {
  auto row = RecordTables::MainQuest(main.idx);
  if (!row) return "";
  // The goal of these steps is a state to reach and not a count, so the panel shows only whether
  // stateNum has left 0.
  if (QuestManager::IsExtra(static_cast<E_Quest>(row->quest_idx)))
    return main.stateNum != 0 ? "1/1" : "0/1";
  return std::to_string(main.value) + "/" + std::to_string(row->quest_count);
}
