/*
 * Runs a stage as a march through waves to a camp and then a boss. StartNewStage picks the table
 * row, StartNowStage resets the counters and places the party, and StepMarch spawns by distance
 * walked, with the camp after the last wave. The camp's fall opens the way to the boss. A won
 * fight goes through SetGameClear to the next stage, a lost one through SetGameOver back to the
 * same stage, and outcome_ lets just one of the two count. Delayed steps are filed in schedule_
 * under owner slots, so a new step belongs in the slot whose cancelling should drop it.
 */
#include "battle/rules/stage/StageBattle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/BigNumber.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/DatabaseStage/ChapterData.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/DatabaseStage/ItemDrop.h"
#include "data/DatabaseStage/StageData.h"
#include "data/DatabaseUser/LeaderData.h"
#include "data/E_EnemyRank.h"
#include "data/E_InventoryItem.h"
#include "data/GameConfig.h"
#include "data/TableDataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "player/QuestManager.h"
#include "player/ActionData.h"
#include "player/CardInfo.h"
#include "player/E_Currency.h"
#include "player/IBattleBackEnd.h"
#include "player/IBattleHost.h"
#include "player/IPopupGate.h"
#include "player/LimitationManager.h"
#include "player/NeighbourServices.h"
#include "player/SceneCommands.h"
#include "player/RewardGrant.h"
#include "player/StatusManager.h"
#include "player/TutorialTargets.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"

namespace {

constexpr int kBossTimeLimitRow = 26;

// A text that does not parse is logged and the battle goes on; what and row serve just that log
// line.
BigInteger ParseAmount(const std::string& text, const char* what, int row) {
  BigInteger value;
  if (!BigInteger::TryParse(text, value))
    engine::Log::Error("EnemyData " + std::to_string(row) + ": " + what + " \"" + text +
                       "\" is not a whole number");
  return value;
}

}  // namespace

StageBattle::StageBattle() {
  mode = BattleMode::Stage(settings.enemyContactXPos, settings.enemyToEnemyXInterval);
}

void StageBattle::Install() {
  BattleManager::Install();
  NeighbourServices::SetStageBattleGate(this);
  gateInstalled_ = true;
  // The boss step of the tutorial waits for the camp and not for a running fight.
  TutorialTargets::Install("stage.bossReady", [this] {
    return std::optional<TutorialTarget>(TutorialTarget{{}, !isBoss && isCampClear});
  });
}

void StageBattle::AllowTutorial() {
  if (QuestManager* quests = QuestManager::Instance()) quests->canTutorial = true;
}

void StageBattle::Uninstall() {
  // The flag keeps a second call, such as the destructor's after an explicit one, from clearing a
  // gate that another battle has put in since.
  if (gateInstalled_) TutorialTargets::Install("stage.bossReady", nullptr);
  if (gateInstalled_) NeighbourServices::SetStageBattleGate(nullptr);
  gateInstalled_ = false;
  BattleManager::Uninstall();
}

StageBattle::~StageBattle() {
  StageBattle::Uninstall();
}

int StageBattle::chapter() const {
  return nowStageData ? nowStageData->chapter : 0;
}

int StageBattle::stage() const {
  return nowStageData ? nowStageData->stage : 0;
}

int StageBattle::stageIdx() const {
  return nowStageData ? nowStageData->idx : 0;
}

void StageBattle::Begin() {
  // Once a run: the top bar's rank is asked for before the first stage starts.
  if (!IsAfkRewarded) AskStageRanking();
  isGaming = false;
  UserInfo& info = record();
  auto row = TableDataManager::Instance()->GetStageDataByIdx(info.user.lastPlayStage);
  // A record without a last stage holds 0 and is moved to 1 here, so a new player starts there
  // without the error below.
  if (info.user.lastPlayStage == 0) info.user.SetLastPlayStage(1);
  row = TableDataManager::Instance()->GetStageDataByIdx(info.user.lastPlayStage);
  if (!row) {
    engine::Log::Error("StageBattle: the last played stage " +
                       std::to_string(info.user.lastPlayStage) +
                       " has no StageData row; starting from stage 1");
    info.user.SetLastPlayStage(1);
    row = TableDataManager::Instance()->GetStageDataByIdx(1);
  }
  if (!row) {
    engine::Log::Error("StageBattle: StageData has no stage 1; the battle cannot start");
    return;
  }
  ResetAllSkill();
  engine::Log::Info("StageBattle: starting at stage " + std::to_string(row->chapter) + "-" +
                    std::to_string(row->stage));
  StartNewStage(row->chapter, row->stage);
}

// Loads the row and its drops and records a newly reached stage. Then it starts at once, or, for a
// chapter's first stage reached for the first time, leaves the start to the opening's callback.
void StageBattle::StartNewStage(int chapterNumber, int stageNumber) {
  // Steps left from the stage before (a boss unlock, a wave restart, a count-down) belong to it.
  schedule_.CancelOwner(kStageSlot);
  schedule_.CancelOwner(kDisplay);
  isClearDialogOpen = false;
  isFailDialogOpen = false;
  view().ReturnDrops();
  isDoingTransition = false;

  auto* table = TableDataManager::Instance();
  auto row = table->GetStageData(chapterNumber, stageNumber);
  if (!row) {
    engine::Log::Error("StageBattle: no StageData row for stage " + std::to_string(chapterNumber) +
                       "-" + std::to_string(stageNumber) + "; starting from stage 1");
    row = table->GetStageDataByIdx(1);
    if (!row) return;
  }
  nowStageData = row;
  nowDropDatas.clear();
  for (const auto& drop : DatabaseStage::ItemDrop::ItemDropList)
    if (drop->drop_idx == row->item_drop_idx) nowDropDatas.push_back(drop);

  UserInfo& info = record();
  bool opening = false;
  // Strictly greater, so replaying the highest stage reports nothing. Arriving at stage 5 with a
  // highest of 4 means that 4 was just beaten and counts as one clear; stage 1 has none before it.
  if (row->idx > info.user.highestStage) {
    if (row->idx != 1) ReportQuest(E_Quest::stageClear, 1);
    info.user.ReachStage(row->idx);
    AskStageRanking();
    opening = row->stage == 1;
  }
  // The highest stage is reached but not yet beaten: with 5 reached, 4 is reported.
  ReportQuest(E_Quest::stageClearByIdx, info.user.highestStage - 1);
  SetBossCanEnter(false);
  if (leader().active) ReturnCard(leader());
  // Stages that share a map keep the background already loaded.
  if (auto chapterRow = table->GetChapter(row->chapter);
      chapterRow && chapterRow->map_number != loadedMapNumber_) {
    loadedMapNumber_ = chapterRow->map_number;
    view().SetBackground(loadedMapNumber_);
  }

  if (!opening) {
    view().NewStageBanner(row->chapter, row->stage);
    StartNowStage();
    return;
  }
  int chapterNow = row->chapter, stageNow = row->stage;
  // Set before the opening is asked for, so that StartNowStage finds it whenever the callback
  // comes. The banner then shows after the opening and not under it.
  actionOnStartStage_ = [this, chapterNow, stageNow] {
    view().NewStageBanner(chapterNow, stageNow);
  };
  view().StageOpening(row->chapter, [this] { StartNowStage(); });
  // The new player's funnel: the first two chapters' opening pages.
  if (row->chapter == 1) NeighbourServices::funnelLog().LogNewUserEvent(6, "1챕터인트로웹툰");
  if (row->chapter == 2) NeighbourServices::funnelLog().LogNewUserEvent(23, "2챕터인트로웹툰");
}

void StageBattle::AskStageRanking() {
  IBattleBackEnd* client = NeighbourServices::battleBackEnd();
  if (!client) return;
  // Read before the request, so that even an answer that arrives at once is seen as a change.
  const int rankBefore = client->MyStageRanking();
  client->GetMyStageRanking();
  WaitStageRanking(rankBefore, nowF() + kRankingTimeout);
}

// Looks again every 0.1 s by filing itself anew, until the rank differs from rankBefore or the
// time until has passed. A newer request cancels the older wait, so one wait runs at a time.
void StageBattle::WaitStageRanking(int rankBefore, float until) {
  schedule_.CancelOwner(kRanking);
  At(0.1f, kRanking, [this, rankBefore, until] {
    const IBattleBackEnd* client = NeighbourServices::battleBackEnd();
    if (!client) return;
    if (client->MyStageRanking() != rankBefore) {
      view().StageRankingArrived();
      return;
    }
    // The same rank again needs no refresh; a missing answer is given up after the time-out.
    if (nowF() < until) WaitStageRanking(rankBefore, until);
  });
}

void StageBattle::StartNowStage() {
  if (!nowStageData) return;
  if (actionOnStartStage_) {
    // Moved out and cleared before it runs, so the banner plays once and a replay after a failure
    // goes without it.
    auto action = std::move(actionOnStartStage_);
    actionOnStartStage_ = nullptr;
    action();
  }
  isBoss = false;
  isDoingTransition = false;
  AllowTutorial();
  outcome_ = Outcome::none;
  isFailDialogOpen = false;
  spawnCount = 0;
  killedEnemyCount = 0;
  // Five enemies in four waves give 20, the divisor of the progress bar; the camp is not part of
  // it. Floats keep the later division from cutting to whole numbers.
  totalEnemyCount = static_cast<float>(nowStageData->normal_enemy_count) *
                    static_cast<float>(nowStageData->enemy_wave_count);
  view().Progress(0);
  if (StatusManager* s = Status()) s->UpdateStatus();
  RefreshStatus();
  // Begin reads this back, so the next run resumes at this stage.
  record().user.SetLastPlayStage(nowStageData->idx);
  if (!IsAfkRewarded) {
    SceneCommands::openers().GreetFirstStage();
    IsAfkRewarded = true;
  }
  myDistance = 0;
  // The march tests for a distance greater than this, so the first wave comes with the first step
  // forward.
  nextSpawnDistance = 0;
  view().BossMode(false, "");
  ReturnAllCards();
  SpawnMyCards();
  isCardMoving = false;
  view().SetWalking(false);
  view().Music("BGM_Main_1");
  StartBattleRoutine();
  PlayTierActivation();
}

void StageBattle::PlayTierActivation() {
  if (!NeighbourServices::battleHost()) return;
  const int button = NeighbourServices::battleHost()->AfterTierBattleActivate();
  // Buttons 1 and 2 have an activation to play; other values end here and leave the host's mark as
  // it is.
  if (button != 1 && button != 2) return;
  leaderSkillPanel.SetAfterTierBattleActivateSkill(button, nowF());
  // Played once: the mark goes when the button is lit.
  At(2 * LeaderSkillBarModel::kActivateStep, kLeaderSkill, [] {
    // The host is fetched again, since it may be gone by the time this step runs.
    if (IBattleHost* host = NeighbourServices::battleHost()) host->SetAfterTierBattleActivate(0);
  });
}

void StageBattle::StartBattleRoutine() {
  StartBattleCoroutine(timeMultiplier(), [this] { StartFightRoutines(); });
}

// Brings the waves back on the same stage after the camp. Unlike StartNowStage it returns just the
// enemy cards, so the party stays on the field, and it leaves the last played stage and the
// outcome alone.
void StageBattle::ResetStage() {
  view().ReturnDrops();
  isBoss = false;
  AllowTutorial();
  spawnCount = 0;
  isDoingTransition = false;
  killedEnemyCount = 0;
  totalEnemyCount = static_cast<float>(nowStageData->normal_enemy_count) *
                    static_cast<float>(nowStageData->enemy_wave_count);
  view().Progress(0);
  if (StatusManager* s = Status()) s->UpdateStatus();
  RefreshStatus();
  myDistance = 0;
  nextSpawnDistance = 0;
  view().BossMode(false, "");
  ReturnEnemyCards();
  isCardMoving = false;
  view().SetWalking(false);
  view().Music("BGM_Main_1");
  StartBattleRoutine();
  PlayTierActivation();
}

void StageBattle::SetBossCanEnter(bool isOn) {
  isCampClear = isOn;
  view().BossLock(!isOn);
}

void StageBattle::OnCloseTroopFormation(const std::vector<std::pair<int, float>>& skillCoolTime) {
  // Taken before the party is respawned, for the comparison below: a changed leader type calls
  // SetCoolTimeAgain, while closing the formation with the same leader leaves that panel alone.
  const int leaderBefore = static_cast<int>(leaderInfo_.type);
  ReturnMyCards();
  SpawnMyCards();
  if (StatusManager* s = Status()) s->UpdateStatus();
  RefreshStatus();
  if (static_cast<int>(leaderInfo_.type) != leaderBefore) leaderSkillPanel.SetCoolTimeAgain(nowF());
  skillPanel.SetCardsWithCoolList(record(), skillCoolTime, nowF());
}

// The party stands still and the field moves: enemies, camp and background shift left, and the sum
// of the steps decides when to spawn. Here a is the front enemy's x and s the step, negative while
// there is room to walk.
void StageBattle::StepMarch(float deltaTime) {
  const float now = nowF();
  if (resumeMoveTime > now) {
    // The walk is stopped just when more than 0.1 s of the pause is left, so a very short pause
    // does not make the picture flicker.
    if ((isCardMoving || isCameraMoving) && resumeMoveTime - now > 0.1f) {
      isCardMoving = isCameraMoving = false;
      view().SetWalking(false);
      view().SetCameraMoving(false);
    }
    return;
  }
  float a = GetNowEnemyFirstPosX();
  if (a < 7 && isCameraMoving) {
    isCameraMoving = false;
    view().SetCameraMoving(false);
  }
  float s = -(deltaTime * moveSpeed);
  // Shortens the last step. With contact at 0.5, a front enemy at 0.7 and a full step of 0.3, the
  // result would be 0.4, so s becomes -0.2 and at time scale 1 the enemy stops at 0.5.
  if (a - deltaTime * moveSpeed < settings.enemyContactXPos) s = settings.enemyContactXPos - a;
  // Zero or more means that the front enemy is at the contact line or past it. The march halts,
  // and enemies are not pushed back to the right.
  if (s >= 0) {
    if (isCardMoving || isCameraMoving) {
      isCardMoving = isCameraMoving = false;
      view().SetWalking(false);
      view().SetCameraMoving(false);
    }
    return;
  }
  if (a > 5) {
    if (!isCardMoving) {
      isCardMoving = true;
      view().SetWalking(true);
    }
    if (!isCameraMoving) {
      isCameraMoving = true;
      view().SetCameraMoving(true);
    }
  }
  const float shift = s * timeScale();
  for (BattleCard* enemy : cards_.enemyCards) enemy->x += shift;
  if (camp().active && !camp().isDead) camp().x += shift;
  view().ScrollBackground(s * settings.backgroundSpeedMultiplier);

  myDistance -= s;
  if (myDistance > nextSpawnDistance) {
    SpawnEnemyCards();
    nextSpawnDistance += settings.enemySpawnInterval;
    // A long step can pass more than one mark. With an interval of 14 and a jump from 0 to 30, one
    // wave spawns and the mark moves to 14, then to 44, so missed waves do not pile up on the
    // following steps.
    if (myDistance > nextSpawnDistance)
      nextSpawnDistance = myDistance + settings.enemySpawnInterval;
  }
}

void StageBattle::SpawnEnemyCards() {
  ++spawnCount;
  auto* table = TableDataManager::Instance();
  const int group = nowStageData->group_idx;
  // The count was raised just above: with four waves, calls one to four bring enemies and the
  // fifth brings the camp.
  if (spawnCount > nowStageData->enemy_wave_count) {
    auto row = table->GetEnemyCardByGroupIdx(group, E_EnemyRank::normal, random());
    if (!row) {
      engine::Log::Error("StageBattle: enemy group " + std::to_string(group) +
                         " has no normal enemy to size the camp of stage " +
                         std::to_string(nowStageData->idx) + "; no camp spawns");
      return;
    }
    // The camp has five times the health of a randomly drawn normal enemy, so "200" gives 1000.
    // The health reduction that waves get in InitEnemyByStage is not applied here.
    BigInteger hp = ParseAmount(row->hp, "hp", row->idx) * BigInteger(5);
    camp().x = settings.firstEnemySpawnX;
    camp().y = 0.74f;
    InitCamp(hp);
    ++report.campsSpawned;
    return;
  }
  ++report.wavesSpawned;
  for (int order = 0; order < nowStageData->normal_enemy_count; ++order) {
    auto row = table->GetEnemyCardByGroupIdx(group, E_EnemyRank::normal, random());
    if (!row) {
      engine::Log::Error("StageBattle: enemy group " + std::to_string(group) +
                         " has no normal enemy for a wave of stage " +
                         std::to_string(nowStageData->idx));
      return;
    }
    BattleCard* card = TakeEnemy();
    // Repeats a pattern of five. With the default settings, orders 0 to 4 stand at x 10, 11.4,
    // 12.8, 14.2 and 15.6, and at y -0.3, 0.2, -0.3, -0.8 and -0.3.
    float d = order % 5 == 1 ? settings.enemyYValue : order % 5 == 3 ? -settings.enemyYValue : 0;
    card->x =
        settings.firstEnemySpawnX + settings.enemyToEnemyXInterval * static_cast<float>(order);
    card->y = settings.firstEnemySpawnY + d;
    InitEnemyByStage(*card, row);
  }
}

void StageBattle::InitEnemyByStage(BattleCard& card,
                                   const std::shared_ptr<DatabaseStage::EnemyData>& row) {
  card.Reset(E_Card::normalEnemy);
  // The picture is a cosmetic draw: the rules' random source does not move for it.
  card.baseData = CardBaseData(*row, static_cast<uint32_t>(cosmetic_()));
  card.enemyData = row;
  // A reduction of 0.2 turns 1000 into 800. Both the maximum and the current health take the
  // reduced value, so the enemy starts full.
  BigInteger hp = BigNumber::MultiplyWithFloat(ParseAmount(row->hp, "hp", row->idx),
                                               1 - Buff(E_Status::normalEnemyHealthPowerReduce));
  card.maxHp = hp;
  card.nowHp = hp;
  SetUnbeatable(card, 0.5f);
  view().CardShown(card);
}

void StageBattle::InitBossByStage(BattleCard& card,
                                  const std::shared_ptr<DatabaseStage::EnemyData>& row) {
  card.Reset(E_Card::bossEnemy);
  card.baseData = CardBaseData(*row, static_cast<uint32_t>(cosmetic_()));
  card.enemyData = row;
  // The table's figures are kept unreduced here, while maxHp and nowHp below carry the status
  // reduction.
  card.defaultHealthPower = ParseAmount(row->hp, "hp", row->idx);
  card.defaultAttackPower = ParseAmount(row->atk, "atk", row->idx);
  BigInteger hp = BigNumber::MultiplyWithFloat(card.defaultHealthPower,
                                               1 - Buff(E_Status::bossEnemyHealthPowerReduce));
  card.maxHp = hp;
  card.nowHp = hp;
  card.spd = row->spd;
  view().BossHp(card.nowHp, card.maxHp);
  ShowBossEntrance(card, 1, 2);
  view().Sound("Effect_BossAppear");
  SetUnbeatable(card, 0.5f);
  BattleCard* boss = &card;
  At(0.85f, CardOwner(card), [this, boss] {
    // A boss that falls within the first 0.85 s must not start attacking.
    if (boss->IsLivingState()) StartEnemyAttack(*boss);
  });
  At(0.25f, CardOwner(card), [this] { view().ShakeCamera(false, true); });
  view().CardShown(card);
}

void StageBattle::InitCamp(const BigInteger& hp) {
  // The one camp object is reused from stage to stage and gets no unbeatable time.
  schedule_.CancelOwner(CardOwner(camp()));
  cards_.SpawnCampCard();
  camp().willDead = false;
  camp().isUnbeatable = false;
  camp().isSendData = false;
  camp().cardType = E_Card::camp;
  camp().baseData = CardBaseData();
  camp().originalHp = hp;
  camp().maxHp = hp;
  camp().nowHp = hp;
  camp().damageCount = 0;
  view().CardShown(camp());
}

// The camp counts as a killed enemy for the quest, but the progress bar is left alone, since
// NormalEnemyDead alone moves it.
void StageBattle::CampDead() {
  camp().isDead = true;
  AcquireDroppedRewards(true, camp().x, camp().y);
  SetAfterCamp();
  ReportQuest(E_Quest::killEnemy, 1);
}

void StageBattle::NormalEnemyDead() {
  killedEnemyCount += 1;
  // A stage with no normal enemies shows 0 instead of dividing by zero.
  view().Progress(totalEnemyCount > 0 ? killedEnemyCount / totalEnemyCount : 0);
}

void StageBattle::OnEnemyHpChanged(BattleCard& card) {
  if (card.nowHp > BigInteger(0)) {
    if (card.cardType == E_Card::bossEnemy) view().BossHp(card.nowHp, card.maxHp);
    return;
  }
  // The bar is given a plain zero, because a heavy hit may have taken the health below it.
  if (card.cardType == E_Card::bossEnemy) view().BossHp(BigInteger(0), card.maxHp);
  EnemyDead(card);
}

// Progress moves at the kill, while the drops come later in OnEnemyExhausted, at the place where
// the card is then.
void StageBattle::OnNormalEnemyKilled(BattleCard& card) {
  if (card.cardType == E_Card::normalEnemy) NormalEnemyDead();
}

void StageBattle::OnEnemyExhausted(BattleCard& card) {
  if (card.cardType == E_Card::normalEnemy) AcquireDroppedRewards(false, card.x, card.y);
}

void StageBattle::OnBossDead(BattleCard& card) {
  // The fight is decided here: a failure arriving while the boss falls changes nothing.
  if (outcome_ == Outcome::none) outcome_ = Outcome::cleared;
  view().Sound("Effect_BossDeath");
  BattleCard* boss = &card;
  // Filed in the stage slot, so that cancelling the main slot in the meantime does not lose the
  // win.
  At(0.4f, kStageSlot, [this, boss] {
    SetGameClear();
    ShowBossClear(*boss);
  });
}

void StageBattle::OnCampHpChanged() {
  if (camp().nowHp > BigInteger(0)) return;
  view().BossHp(BigInteger(0), camp().maxHp);
  CampDead();
}

void StageBattle::OnLeaderDead() {
  SetGameOver(E_FailReason::dead);
}

void StageBattle::RefreshBossIconLock() {
  view().BossLock(!isCampClear);
}

// Halts the march and the skills, then waits behind a dissolve. At 1.9 s it either enters the boss
// fight by itself or brings the waves back; in the second case the boss unlocks at 3.0 s, with the
// new waves already running.
void StageBattle::SetAfterCamp() {
  schedule_.CancelOwner(kMainSlot);
  routines_.march = false;
  routines_.heroSkill = false;
  routines_.leaderSkill = false;
  isDoingTransition = true;
  view().Dissolve(1.2f, 0.8f, 0.5f);
  if (isAutoBoss) {
    At(1.9f, kStageSlot, [this] {
      // OnClickBossBtn refuses while the camp is not cleared or a transition runs, so both flags
      // must be set before the call. On success it sets isBoss before returning, which is what the
      // check after it relies on.
      SetBossCanEnter(true);
      isDoingTransition = false;
      OnClickBossBtn();
      // A refused entry (the boss feature still locked, popups blocked) would leave the field
      // empty for good: the waves come back as they do without the automatic entry.
      if (!isBoss) ResetStage();
    });
  } else {
    At(1.9f, kStageSlot, [this] { ResetStage(); });
    At(3.0f, kStageSlot, [this] { SetBossCanEnter(true); });
  }
}

void StageBattle::OnClickBossBtn() {
  if (LimitationManager::Instance() && !LimitationManager::Instance()->boss) return;
  const IPopupGate* gate = NeighbourServices::popupGate();
  if (gate && !gate->canOpenPopup()) return;
  // With a popup gate, the gate's answer decides; without one, the running boss fight and the ban
  // after a finished fight are checked here.
  if (!gate && (isBoss || nowF() < bossBannedTime)) return;
  if (isCampClear && !isDoingTransition) StartBossBattle();
}

void StageBattle::OnClickExitBossBtn() {
  // StartBossBattle clears isGaming and the end of the entrance sets it again, so a retreat during
  // the warning is ignored.
  if (isGaming && boss_ && boss_->IsLivingState()) SetGameOver(E_FailReason::click);
}

void StageBattle::StartBossBattle() {
  isGaming = false;
  view().CloseScreens();
  schedule_.CancelOwner(kMainSlot);
  // Drops every routine, the march included, so the field stands still during the boss fight.
  routines_ = Routines{};
  isCardMoving = false;
  view().SetWalking(false);
  ReturnAllCards();
  view().ReturnDrops();
  SpawnMyCards();
  isBossClear = false;
  // Without this, an outcome left from an earlier fight would make SetGameOver return at once and
  // this one could not be lost.
  outcome_ = Outcome::none;
  isBoss = true;
  if (QuestManager* quests = QuestManager::Instance()) quests->SetTutorial();
  ResetAllSkill();
  auto row = TableDataManager::Instance()->GetEnemyCardByGroupIdx(nowStageData->group_idx,
                                                                  E_EnemyRank::boss, random());
  if (!row)
    engine::Log::Error("StageBattle: enemy group " + std::to_string(nowStageData->group_idx) +
                       " has no boss for stage " + std::to_string(nowStageData->idx) +
                       "; the fight runs without one");
  StartBossRoutine(row);
}

// With m at 1, the boss appears after 1 s, the clock starts at 1.8 s and the fighting at 2.0 s.
// The steps are nested in the main slot, so cancelling that slot drops whatever is still to come.
// Without a row no boss is placed, but the clock still starts and the time-out ends the fight.
void StageBattle::StartBossRoutine(const std::shared_ptr<DatabaseStage::EnemyData>& row) {
  const float m = timeMultiplier();
  stopInputTime = nowF() + 3;
  std::string name = row ? TableDataManager::Instance()->GetLocalString(row->name_string_idx) : "";
  view().BossMode(true, name);
  view().BossWarning(m * 0.8f);
  view().Music("");
  view().Sound("Effect_BossWarning");
  At(m, kMainSlot, [this, row, m] {
    if (row) {
      BattleCard* card = TakeEnemy();
      card->x = 2.9f;
      card->y = 0;
      boss_ = card;
      InitBossByStage(*card, row);
      ++report.bossesSpawned;
    }
    view().Music("BGM_Boss_1");
    At(m * 0.8f, kMainSlot, [this] {
      routines_.time = true;
      routines_.timeStart = nowF();
      routines_.timeEnd = nowF() + TableDataManager::Instance()->GetCommonData(kBossTimeLimitRow);
      routines_.timeFiring = false;
      At(0.2f, kMainSlot, [this] {
        isGaming = true;
        routines_.leaderAttack = true;
        routines_.leaderAttackFrame = 0;
        routines_.heroSkill = true;
        routines_.heroSkillNext = 0;
        if (isAutoBattle()) {
          routines_.leaderSkill = true;
          routines_.leaderSkillNext = 0;
        }
      });
    });
  });
}

void StageBattle::StepTimeLimit() {
  const float now = nowF();
  if (!routines_.timeFiring) {
    if (now < routines_.timeEnd && !isBossClear) {
      // After 10 s the fill is 1 - 15 / 20 = 0.25, and after 20 s it is 1 - 30 / 30 = 0, where max
      // holds it.
      float e = now - routines_.timeStart;
      // The fill runs on its own curve, whatever the limit: empty after 20 s.
      timeBarFill = std::max(0.0f, 1 - 1.5f * e / (e + 10));
      view().TimeBar(timeBarFill);
      return;
    }
    // The limit grants one second more: if it runs out at 60.0, the failure comes at 61.0 or just
    // after, and a boss that falls in between still wins, because SetGameOver then finds the
    // outcome decided.
    routines_.timeFiring = true;
    routines_.timeFireAt = now + 1;
  }
  if (now >= routines_.timeFireAt) {
    routines_.time = false;
    SetGameOver(E_FailReason::time);
  }
}

void StageBattle::SetGameClear() {
  if (outcome_ == Outcome::failed) return;
  outcome_ = Outcome::cleared;
  isBossClear = true;
  schedule_.CancelOwner(kMainSlot);
  // Walks a copy, since exhausting a card may change the list of enemies. The boss itself stays
  // for one more second.
  for (BattleCard* card : std::vector<BattleCard*>(cards_.enemyCards)) {
    if (card == boss_) {
      BattleCard* boss = card;
      At(1.0f, CardOwner(*card), [this, boss] { ReturnCard(*boss); });
    } else {
      ExhaustEnemy(*card);
    }
  }
  StopBattleRoutines();
  ++report.stagesCleared;
  // Must come after the cancelling of the main slot above, or this step would be dropped with the
  // rest.
  At(2 * timeMultiplier(), kMainSlot, [this] {
    view().Music("");
    // Marks a first clear: with stage 7 as the highest, beating 7 pays the first-clear rewards,
    // while replaying 5 goes straight to GameClearBossBattle.
    if (nowStageData->idx >= record().user.highestStage) {
      if (nowStageData->chapter == 1 &&
          TableDataManager::Instance()->IsLastStageOfChapter(nowStageData->idx))
        NeighbourServices::funnelLog().LogNewUserEvent(22, "1챕터클리어웹툰");
      std::vector<InventoryItemInfo> rewards = GetRewards();
      if (!rewards.empty()) {
        // Every reward is granted, whatever number of cells the dialog has to show them: one
        // operation, so the top bar shows them now and the record is written once.
        RewardGrant::Grant(rewards, RewardGrant::kFirstClear);
        clearDialogRewards = rewards;
        isClearDialogOpen = true;
        clearDialogConfirmed_ = false;
        view().Sound("Effect_BossClear");
        view().ClearDialog(rewards, true, 3);
        for (int k = 1; k <= 3; ++k)
          At(static_cast<float>(k), kDisplay, [this, k] {
            // Confirming by hand leaves the remaining count-down steps pending; they end here.
            if (!isClearDialogOpen) return;
            view().ClearDialog(clearDialogRewards, true, 3 - k);
            if (k == 3) ConfirmClearDialog();
          });
        return;
      }
    }
    GameClearBossBattle();
  });
}

// Called by the count-down's last step and open to other callers. The two flags let it through
// once per dialog, since a second pass would report the boss and advance the stage twice.
void StageBattle::ConfirmClearDialog() {
  if (!isClearDialogOpen || clearDialogConfirmed_) return;
  clearDialogConfirmed_ = true;
  isClearDialogOpen = false;
  view().ClearDialog(clearDialogRewards, false, 0);
  GameClearBossBattle();
}

std::vector<InventoryItemInfo> StageBattle::GetRewards() const {
  std::vector<InventoryItemInfo> rewards;
  if (!nowStageData) return rewards;
  for (const auto& drop : DatabaseStage::ItemDrop::ItemDropList) {
    if (drop->drop_idx != nowStageData->first_clear_reward) continue;
    // Each matching row is drawn on its own, so a clear may yield several rewards or none.
    if (!(engine::Random::Value(random()) < drop->item_drop_rate)) continue;
    int count = drop->item_drop_min == drop->item_drop_max
                    ? drop->item_drop_min
                    : engine::Random::Range(random(), drop->item_drop_min, drop->item_drop_max);
    rewards.emplace_back(drop->currency_type, BigInteger(count));
  }
  return rewards;
}

// Both ways out of a won fight meet here, with or without the reward dialog. The quest and the
// play log are written at once, and the next stage starts a second later.
void StageBattle::GameClearBossBattle() {
  ReportQuest(E_Quest::clearBoss, 1);
  bossBannedTime = nowF() + 1.5f;
  isBoss = false;
  auto* table = TableDataManager::Instance();
  UserInfo& info = record();
  if (nowStageData->idx >= info.user.highestStage) {
    // Reached when the stage started: the clear itself was saved with its rewards.
    info.user.ReachStage(nowStageData->idx);
    // The table's last stage leads to no next chapter: it is played again in place.
    if (table->GetNextStage(nowStageData->idx) && table->IsLastStageOfChapter(nowStageData->idx))
      view().ChapterTransition();
    else
      view().Dissolve(0.5f, 0.5f, 0.5f);
  } else {
    view().Dissolve(0.5f, 0.5f, 0.5f);
  }
  LogPlayData(true);
  At(1.0f, kStageSlot, [this, table] {
    auto next = table->GetNextStageByNumber(nowStageData->chapter, nowStageData->stage);
    // After the very last stage there is nothing further: it is played again.
    if (!next) next = nowStageData;
    ResetAllSkill();
    StartNewStage(next->chapter, next->stage);
  });
}

void StageBattle::SetGameOver(E_FailReason type) {
  if (isBossClear) return;
  // One outcome per fight: a late time-out, death or retreat after the boss fell or after a
  // failure already began changes nothing.
  if (outcome_ != Outcome::none) return;
  outcome_ = Outcome::failed;
  // Cancelling comes before the failure's own steps are filed, because these use the main slot as
  // well.
  StopBattleRoutines();
  schedule_.CancelOwner(kMainSlot);
  ++report.failures;
  LogPlayData(false);
  isBoss = false;
  isBossClear = false;
  bossBannedTime = nowF() + 1;
  view().Music("");
  // A retreat shows the dialog without delay; a death or a time-out waits first.
  const float wait = type == E_FailReason::click ? 0.0f : timeMultiplier();
  At(wait, kMainSlot, [this] {
    isBoss = true;
    view().Sound("Effect_BossFail");
    // Otherwise the next fall of the camp would lead straight back into the boss that has just
    // won.
    isAutoBoss = false;
    isFailDialogOpen = true;
    failSecondsLeft = 3;
    view().FailDialog(true, 3);
    for (int k = 1; k <= 3; ++k)
      At(static_cast<float>(k), kDisplay, [this, k] {
        failSecondsLeft = 3 - k;
        if (k < 3) {
          view().FailDialog(true, failSecondsLeft);
          return;
        }
        isFailDialogOpen = false;
        view().FailDialog(false, 0);
        ResetAllSkill();
        view().Dissolve(0.5f, 0.5f, 0.5f);
        // The same stage starts over through StartNowStage, which does not lock the boss again:
        // isCampClear stays set, so a player may retry without breaking another camp.
        At(0.5f, kStageSlot, [this] { StartNowStage(); });
      });
  });
}

// Pays for one enemy or camp in a single grant and then shows the pictures, which pay nothing
// themselves.
void StageBattle::AcquireDroppedRewards(bool isCamp, float x, float y) {
  if (!nowStageData) return;
  const float g = Buff(E_CalculatedStatus::goldGain);
  const float e = Buff(E_CalculatedStatus::expGain);
  const float dropY = isCamp ? y - 1 : y;
  // The gain is a factor on the table's range, with fractions cut: 1.5 on 10 to 15 gives 15 and
  // 22.
  const int lo = static_cast<int>(std::trunc(g * static_cast<float>(nowStageData->gold_drop_min)));
  const int hi = static_cast<int>(std::trunc(g * static_cast<float>(nowStageData->gold_drop_max)));
  BigInteger gold(engine::Random::Range(random(), lo, hi + 1));
  BigInteger exp(
      static_cast<long long>(std::trunc(e * static_cast<float>(nowStageData->exp_drop))));
  // Multiplied after the draw, so a camp that draws 18 gold pays 90. The item drops further down
  // are not multiplied.
  if (isCamp) {
    gold = gold * BigInteger(5);
    exp = exp * BigInteger(5);
  }
  std::vector<InventoryItemInfo> drops;
  for (const InventoryItemInfo& stack : {InventoryItemInfo(static_cast<int>(E_InventoryItem::Gold), gold),
                                         InventoryItemInfo(static_cast<int>(E_InventoryItem::Exp), exp)})
    if (stack.count > BigInteger(0)) drops.push_back(stack);
  for (const auto& drop : nowDropDatas) {
    // A rate of 0.2 with a drop increase of 0.5 becomes 0.3. Ids 113 to 116 and 903 follow the
    // item status, 201 to 399 the equipment status, and other ids keep the table's rate.
    float rate = drop->item_drop_rate;
    const int id = drop->currency_type;
    if ((id >= 113 && id <= 116) || id == 903)
      rate *= 1 + Buff(E_Status::itemDropIncrease);
    else if (id >= 201 && id <= 399)
      rate *= 1 + Buff(E_Status::equipmentDropIncrease);
    if (!(rate > engine::Random::Value(random()))) continue;
    int count = drop->item_drop_min == drop->item_drop_max
                    ? drop->item_drop_min
                    : engine::Random::Range(random(), drop->item_drop_min, drop->item_drop_max);
    if (count <= 0) continue;
    drops.emplace_back(id, BigInteger(count));
  }
  RewardGrant::Grant(drops, RewardGrant::kBattleDrop);
  // The gold and experience cells show even an empty amount, as they always did.
  view().Drop(static_cast<int>(E_InventoryItem::Gold), gold, x, dropY);
  view().Drop(static_cast<int>(E_InventoryItem::Exp), exp, x, dropY);
  for (size_t i = 0; i < drops.size(); ++i) {
    const int id = drops[i].idx;
    // Both cells were shown above. A table drop with one of these ids is still granted, but gets
    // no picture of its own.
    if (id == static_cast<int>(E_InventoryItem::Gold) || id == static_cast<int>(E_InventoryItem::Exp))
      continue;
    view().Drop(id, drops[i].count, x, dropY);
    if (id >= 201 && id <= 399) SceneCommands::refreshes().RefreshEquipmentMarks();
  }
}

void StageBattle::LogPlayData(bool isWin) {
  if (!nowStageData) return;
  nlohmann::ordered_json data;
  data["battle_type"] = 1;
  data["battle_stage"] = nowStageData->idx;
  data["is_win"] = isWin ? 1 : 0;
  // The qualified name picks the base class's version, which takes the finished object.
  BattleManager::LogPlayData(std::move(data));
}
