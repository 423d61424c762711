/*
 * Turns reported player actions into quest progress in the loaded player record, runs the
 * main-quest chain and steers the tutorial arrow. SetQuestData is the way in: it feeds the main
 * quest if the current step asks for that kind, then the normal and daily entries of the kind. An
 * entry moves from state 0 to 1 when its goal is met; for the main quest OnClickRewardMain sets 2,
 * pays, and lets SetNextMainQuest put the following step in its place. The arrow depends on that
 * same main entry, so a change of step or state also changes what SetTutorial does.
 */
#include "player/QuestManager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/DateTime.h"
#include "core/KoreanCalendar.h"
#include "data/DatabaseQuest/DailyQuest.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "data/DatabaseQuest/NormalQuest.h"
#include "data/DatabaseQuest/QuestData.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "player/LimitationManager.h"
#include "player/NeighbourServices.h"
#include "player/RecordChanges.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "player/RecordTables.h"
#include "player/TutorialStep.h"
#include "player/TutorialTargets.h"
#include "player/UserInfoManager.h"
#include "player/RewardGrant.h"

namespace {

constexpr int kRewardTitleText = 70010;

// Null without a manager as well as without a loaded record, so callers need a single test.
UserInfo* QuestRecord() {
  UserInfoManager* manager = UserInfoManager::Instance();
  return manager ? manager->userInfo() : nullptr;
}

int QuestKind(E_Quest quest) {
  return static_cast<int>(quest);
}

}  // namespace

void QuestManager::Awake() {
  instance_ = this;
  NeighbourServices::SetQuests(this);
}

void QuestManager::OnDestroy() {
  // A manager that a later Awake has replaced must not clear the newer one's registration when it
  // is destroyed.
  if (instance_ != this) return;
  instance_ = nullptr;
  if (&NeighbourServices::quests() == this) NeighbourServices::SetQuests(nullptr);
}

void QuestManager::Update() {
  // A screen's controls may settle frames after it opens (layouts, pooled rows): while the
  // tutorial runs inside a screen, the arrow follows them.
  if (canTutorial && TutorialTargets::IsScreenOpen() && IsTutorialRunning()) SetTutorial();
  // The mark moves on by 60 instead of restarting from the current time, so no minute is lost
  // after a long frame: with the mark at 60 and the time at 200, three successive frames report
  // one minute each and the mark ends at 240.
  if (isStartedGame && engine::Time::unscaledTimeAsDouble() >= nextMinute) {
    SetQuestData(E_Quest::playTime, 1);
    nextMinute += 60;
  }
}

// ---- Reports -------------------------------------------------------------------------------

void QuestManager::SetQuestData(E_Quest quest, int value) {
  NeighbourServices::ruleScreens().SetTutorial();
  UserInfo* record = QuestRecord();
  if (!record) {
    engine::Log::Warning("SetQuestData: no player record is loaded");
    return;
  }
  // A reference into the record, so after SetNextMainQuest below it already shows the new step and
  // this same report can count towards it.
  std::optional<QuestInfo>& main = record->quest.mainQuest;
  if (main) {
    if (main->stateNum == 2) SetNextMainQuest();
    auto step = RecordTables::MainQuest(main->idx);
    if (step && step->quest_idx == QuestKind(quest)) SetMainQuest(quest, value);
  }
  if (auto row = RecordTables::Quest(QuestKind(quest))) {
    SetNormalQuest(*row, value);
    SetDailyQuest(*row, value);
  }
}

void QuestManager::CountsChanged() {
  // Counts ride along with the next save; the quest badge hears the change.
  RecordChanges::ChangedLater(RecordChangeKind::quests);
  NeighbourServices::ruleScreens().RefreshQuestPopup();
}

void QuestManager::SetMainQuest(E_Quest quest, int value) {
  UserInfo* record = QuestRecord();
  if (!record || !record->quest.mainQuest) return;
  // These kinds ignore the reported value and compare the record with the goal. DoExtraMainQuest
  // refreshes the widget and the counts itself, hence the early return; DoComplicatedQuest does
  // not and relies on the calls at the end.
  if (IsExtra(quest)) {
    DoExtraMainQuest(quest);
    return;
  }
  if (IsComplicated(quest)) {
    DoComplicatedQuest(quest);
  } else {
    QuestInfo& main = *record->quest.mainQuest;
    auto step = RecordTables::MainQuest(main.idx);
    main.value += value;
    // Only a running quest becomes done: a claimed last step must not pay again.
    if (step && main.stateNum == 0 && main.value >= step->quest_count) main.stateNum = 1;
  }
  NeighbourServices::ruleScreens().RefreshMainQuest();
  CountsChanged();
}

void QuestManager::DoExtraMainQuest(E_Quest quest) {
  UserInfo* record = QuestRecord();
  if (!record || !record->quest.mainQuest) return;
  QuestInfo& main = *record->quest.mainQuest;
  auto step = RecordTables::MainQuest(main.idx);
  // A state other than 0 stops here, so a step that is done or claimed cannot be made ready again
  // by a later report.
  if (main.stateNum != 0 || !IsExtra(quest) || !step || step->quest_idx != QuestKind(quest)) return;
  int goal = step->quest_count;
  const UserInfo::User& user = record->user;
  bool met = false;
  int value = 0;
  switch (quest) {
    case E_Quest::stageClearByIdx:
      // With highestStage at 11 the value is 10, which meets a goal of 10 but not of 11.
      value = user.highestStage - 1;
      met = value >= goal;
      break;
    case E_Quest::tierLevelUpByIdx:
      value = user.userTier;
      met = value >= goal;
      break;
    case E_Quest::userLevel:
      value = user.nowLevel;
      met = value >= goal;
      break;
    case E_Quest::changeLeader:
      value = record->inventory.GetNowTroop().leader;
      // The goal names one particular leader, not a threshold, so a higher number does not count.
      met = value == goal;
      break;
    case E_Quest::trainingHealthPowerByIdx:
      value = record->training.GetTrainingLevel(E_Status::healthPowerIncrease);
      met = value >= goal;
      break;
    case E_Quest::trainingAttackPowerByIdx:
      value = record->training.GetTrainingLevel(E_Status::attackDamageIncrease);
      met = value >= goal;
      break;
    default:
      break;
  }
  // Progress is stored only once the goal is met; until then main.value keeps its old number.
  if (met) {
    main.value = value;
    main.stateNum = 1;
  }
  NeighbourServices::ruleScreens().RefreshMainQuest();
  CountsChanged();
}

void QuestManager::DoComplicatedQuest(E_Quest quest) {
  UserInfo* record = QuestRecord();
  if (!record || !record->quest.mainQuest) return;
  QuestInfo& main = *record->quest.mainQuest;
  auto step = RecordTables::MainQuest(main.idx);
  if (main.stateNum != 0 || !IsComplicated(quest) || !step || step->quest_idx != QuestKind(quest))
    return;
  // The distance from adBuff1 serves as index into both E_StoreBuff and E_Ad, so adBuff1 gives 0.
  // The three enums must keep the same order. Either source of the buff is enough.
  int buff = QuestKind(quest) - QuestKind(E_Quest::adBuff1);
  if (record->store.GetBuff(static_cast<E_StoreBuff>(buff)) ||
      record->advertisement.IsActive(static_cast<E_Ad>(buff))) {
    main.value = 1;
    main.stateNum = 1;
  }
}

void QuestManager::SetNormalQuest(const DatabaseQuest::QuestData& row, int value) {
  UserInfo* record = QuestRecord();
  if (!record) return;
  QuestInfo* quest = record->quest.GetNormalQuest(row.idx);
  if (quest && quest->idx != 0) {
    // Counting goes on after the goal is reached, because ClaimNormal pays each full multiple and
    // keeps the rest.
    quest->value += value;
    auto goal = RecordTables::NormalQuest(row.idx);
    if (goal && quest->value >= goal->quest_count) quest->stateNum = 1;
  }
  CountsChanged();
}

void QuestManager::SetDailyQuest(const DatabaseQuest::QuestData& row, int value) {
  UserInfo* record = QuestRecord();
  if (!record) return;
  QuestInfo* quest = record->quest.GetDailyQuest(row.idx);
  // Unlike a normal quest, a daily one stops counting once it leaves state 0; otherwise a further
  // report would turn a rewarded entry back to ready and let it pay twice.
  if (quest && quest->idx != 0 && quest->stateNum == 0) {
    quest->value += value;
    auto goal = RecordTables::DailyQuest(row.idx);
    if (goal && quest->value >= goal->quest_count) quest->stateNum = 1;
  }
  CountsChanged();
}

// ---- The main-quest chain ------------------------------------------------------------------

void QuestManager::SetNextMainQuest() {
  UserInfo* record = QuestRecord();
  if (!record) return;
  std::optional<QuestInfo>& main = record->quest.mainQuest;
  // Starting from an empty entry with idx 0 makes the search below begin at step 1.
  if (!main) main = GetMainQuestInfo(0);
  bool found = false;
  // Step numbers may have gaps: from 12, with 13 and 14 absent, the search takes 15. Nine absent
  // numbers in a row count as the end of the chain, and the claimed entry then stays in place.
  for (int i = 1; i <= 9; ++i) {
    auto step = RecordTables::MainQuest(main->idx + i);
    if (!step) continue;
    main = GetMainQuestInfo(step->idx);
    E_Quest kind = static_cast<E_Quest>(step->quest_idx);
    // The player may already meet the new step, so it is tested at once. Each of the two calls
    // returns early for kinds that are not its own.
    DoExtraMainQuest(kind);
    DoComplicatedQuest(kind);
    found = true;
    break;
  }
  if (LimitationManager* limits = LimitationManager::Instance()) limits->Refresh();
  if (main->idx == 19) NeighbourServices::battle().RefreshLeaderSkillPanel();
  if (found)
    NeighbourServices::ruleScreens().RefreshMainQuest();
  else
    NeighbourServices::ruleScreens().HideMainQuest();
}

void QuestManager::InitQuestData() {
  UserInfo* record = QuestRecord();
  if (!record) {
    engine::Log::Warning("InitQuestData: no player record is loaded");
    return;
  }
  UserInfo::Quest& quests = record->quest;
  // This has to come before the state test below, which reads mainQuest without checking that it
  // holds a value.
  if (!quests.mainQuest || quests.mainQuest->idx == 0) quests.mainQuest = GetMainQuestInfo(1);
  // Only kinds without an entry are added, so existing progress is kept when the table grows.
  for (const auto& row : DatabaseQuest::NormalQuest::NormalQuestList)
    if (!quests.GetNormalQuest(row->quest_idx))
      quests.normalList.push_back(GetNormalQuestInfo(row->quest_idx));
  // A record stored after a claim but before the chain moved on holds state 2; this catches it up.
  if (quests.mainQuest->stateNum == 2) SetNextMainQuest();
  auto step = RecordTables::MainQuest(quests.mainQuest->idx);
  if (step && step->quest_idx == QuestKind(E_Quest::tierLevelUpByIdx))
    SetQuestData(E_Quest::tierLevelUpByIdx, record->user.userTier);
}

void QuestManager::InitDailyQuest() {
  UserInfo* record = QuestRecord();
  if (!record) return;
  std::vector<QuestInfo> list;
  for (const auto& row : DatabaseQuest::DailyQuest::DailyQuestList)
    list.push_back(GetDailyQuestInfo(row->quest_idx));
  // The whole list is replaced, which drops yesterday's values and states together. The time
  // stamped next is what InitDailyQuestIfNewDay compares with.
  record->quest.dailyList = std::move(list);
  record->user.lastDailyQuestInitDate = DateTime::UtcNow();
}

bool QuestManager::InitDailyQuestIfNewDay() {
  UserInfo* record = QuestRecord();
  if (!record) return false;
  if (!record->quest.dailyList.empty() &&
      KoreanCalendar::IsSameDayInKorea(record->user.lastDailyQuestInitDate, DateTime::UtcNow()))
    return false;
  // The rebuild comes before the report; the other way round, the connect count would go into the
  // old list and be thrown away.
  InitDailyQuest();
  SetQuestData(E_Quest::connect, 1);
  return true;
}

void QuestManager::OnClickRewardMain() {
  UserInfo* record = QuestRecord();
  if (!record) return;
  std::optional<QuestInfo>& main = record->quest.mainQuest;
  if (!main || main->stateNum != 1) {
    NeighbourServices::ruleScreens().ShowQuestPopup();
    return;
  }
  auto step = RecordTables::MainQuest(main->idx);
  if (!step) {
    engine::Log::Error("OnClickRewardMain: no main-quest row " + std::to_string(main->idx));
    // Returning before the state changes leaves the quest at 1, so the reward can still be claimed
    // later.
    return;
  }
  if (main->idx <= 21)
    NeighbourServices::funnelLog().LogNewUserEvent(main->idx + 7,
                                                   "메인업적" + std::to_string(main->idx));
  // Set before the grant, since a grant may save at once: a stored state of 1 would let the same
  // reward be claimed again. A second tap from here on fails the test above.
  main->stateNum = 2;
  InventoryItemInfo reward(step->quest_reward_idx, BigInteger(step->quest_reward_amount));
  NeighbourServices::ruleScreens().ShowReward({reward}, kRewardTitleText);
  RewardGrant::Grant({reward}, RewardGrant::kMainQuest);
  SetNextMainQuest();
}

// ---- The tutorial arrow ------------------------------------------------------------------

engine::Transform* QuestManager::rtTutorial() {
  return TutorialTargets::Arrow();
}

// Leaves out steps past kLastStep, so the per-frame call in Update does not reach the branch of
// SetTutorial that ends the tutorial and saves.
bool QuestManager::IsTutorialRunning() const {
  UserInfo* record = QuestRecord();
  return record && !record->quest.isTutorialDone && record->quest.mainQuest &&
         record->quest.mainQuest->stateNum == 0 &&
         record->quest.mainQuest->idx <= TutorialStep::kLastStep;
}

bool QuestManager::MomentStands() const {
  return arrowMomentEndTime > engine::Time::time();
}

void QuestManager::SetTutorial() {
  // Tested first, so that neither a normal step nor SetTutorialOff cuts a momentary arrow short.
  if (MomentStands()) return;
  UserInfo* record = QuestRecord();
  const std::optional<QuestInfo>* main = record ? &record->quest.mainQuest : nullptr;
  if (!canTutorial || !record || record->quest.isTutorialDone || !*main ||
      (*main)->stateNum != 0) {
    SetTutorialOff();
    return;
  }
  const int idx = (*main)->idx;
  if (idx > TutorialStep::kLastStep) {
    SetTutorialOff();
    // With the flag set, later calls stop at the test above, so this save is not repeated.
    record->quest.isTutorialDone = true;
    UserInfoManager::SaveNow();
    return;
  }
  TutorialStep step = TutorialStep::Choose(idx, TutorialTargets::IsScreenOpen());
  switch (step.action) {
    case TutorialStep::Action::off:
      SetTutorialOff();
      return;
    case TutorialStep::Action::keep:
      return;
    case TutorialStep::Action::screenStep:
      if (!TutorialTargets::RunStep(step.screen)) SetTutorialOff();
      return;
    case TutorialStep::Action::point:
      SetTutorialArrow(step.position, false);
      break;
  }
  // Only the point action gets here. The value 0 adds no progress but still makes SetMainQuest run
  // its buff test.
  if (step.recheckQuest) {
    // An ad buff already running completes its step at once.
    if (auto row = RecordTables::MainQuest(idx)) SetMainQuest(static_cast<E_Quest>(row->quest_idx), 0);
  }
}

void QuestManager::SetTutorialArrow(engine::Vec3 pos, bool isForce) {
  if (MomentStands() && !TutorialTargets::IsScreenOpen()) return;
  if (!canTutorial) return;
  engine::Transform* arrow = rtTutorial();
  if (!arrow) return;
  // The z of a target can carry the no-position mark, so the arrow is placed at z 0, and the
  // comparison below uses the same form.
  const engine::Vec3 place(pos.x, pos.y, 0);
  const bool showing = arrow->gameObject()->activeSelf();
  // Update can lead here on each frame while a screen is open; an arrow already in place is left
  // untouched.
  if (!isForce && showing && arrow->position() == place) return;
  arrow->gameObject()->SetActive(true);
  arrow->SetPosition(place);
}

void QuestManager::SetTutorialOff() {
  if (engine::Transform* arrow = rtTutorial()) arrow->gameObject()->SetActive(false);
}

void QuestManager::SetTutorialArrowForMoment() {
  UserInfo* record = QuestRecord();
  const std::optional<QuestInfo>* main = record ? &record->quest.mainQuest : nullptr;
  if (main && *main && (*main)->stateNum == 0) {
    auto row = RecordTables::MainQuest((*main)->idx);
    // A missing row yields the same mark as a kind without a target, so both end at the quest
    // screen below.
    engine::Vec3 pos = row ? GetMomentPos(static_cast<E_Quest>(row->quest_idx))
                           : engine::Vec3(0, 0, TutorialStep::kNoPosition);
    engine::Transform* arrow = rtTutorial();
    if (pos.z != TutorialStep::kNoPosition && arrow) {
      // Placed directly, because SetTutorialArrow would refuse while canTutorial is off or an
      // earlier moment still stands.
      arrow->gameObject()->SetActive(true);
      arrow->SetPosition({pos.x, pos.y, 0});
      arrowMomentEndTime = engine::Time::time() + kMomentSeconds;
      // Without this the earlier routine would hide the new arrow too soon: with taps at 0 and 2
      // seconds it would vanish at 2.5 instead of 4.5.
      StopRoutine(arrowMomentRoutine);
      arrowMomentRoutine = StartRoutine(IEArrowMoment());
      return;
    }
  }
  NeighbourServices::ruleScreens().ShowQuestPopup();
}

engine::Routine QuestManager::IEArrowMoment() {
  co_await engine::WaitForSeconds{kMomentSeconds};
  arrowMomentRoutine = {};
  // With a screen open the arrow may be pointing at that screen's controls, so it is left alone.
  if (!TutorialTargets::IsScreenOpen()) SetTutorialOff();
}

engine::Vec3 QuestManager::GetMomentPos(E_Quest kind) {
  return TutorialStep::MomentPosition(static_cast<int>(kind));
}

// ---- Records and kinds ---------------------------------------------------------------------

QuestInfo QuestManager::GetMainQuestInfo(int idx) {
  return QuestInfo(idx, E_QuestType::main);
}
QuestInfo QuestManager::GetNormalQuestInfo(int idx) {
  return QuestInfo(idx, E_QuestType::normal);
}
QuestInfo QuestManager::GetDailyQuestInfo(int idx) {
  return QuestInfo(idx, E_QuestType::daily);
}

// Keep this list in step with the switch in DoExtraMainQuest: a kind listed here without a case
// there could never be met, and one missing here would be counted by adding values.
bool QuestManager::IsExtra(E_Quest quest) {
  switch (quest) {
    case E_Quest::stageClearByIdx:
    case E_Quest::tierLevelUpByIdx:
    case E_Quest::userLevel:
    case E_Quest::changeLeader:
    case E_Quest::trainingHealthPowerByIdx:
    case E_Quest::trainingAttackPowerByIdx:
      return true;
    default:
      return false;
  }
}

bool QuestManager::IsComplicated(E_Quest quest) {
  // Relies on the four buff kinds being declared next to each other in E_Quest.
  return quest >= E_Quest::adBuff1 && quest <= E_Quest::adBuff4;
}
