/*
 * Runs the promotion battle for the next tier. Begin finds the battle row and StartNewStage places
 * the party; after a wait StartBattle spawns the normal enemies and the boss in one line and
 * starts the clock. Kills fill a gauge that switches to the boss's HP once the normal enemies are
 * gone. OnBossDead leads to SetGameClear, while GameOver ends the fight as failed; outcome_ lets
 * only the first of the two take effect. The delayed steps share kMainSlot, so cancelling it drops
 * whatever is still pending.
 */
#include "battle/rules/modes/TierBattleManager.h"

#include <algorithm>

#include "core/BigNumber.h"
#include "data/DatabaseStage/TierBattleData.h"
#include "data/DatabaseStage/TierBattleEnemyData.h"
#include "data/TableDataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "player/IBattleHost.h"
#include "player/NeighbourServices.h"
#include "player/QuestManager.h"
#include "player/RecordTables.h"
#include "player/StatusManager.h"
#include "player/TierPromotion.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"

namespace {

// A text that does not parse is logged with its row and column, and the spawn goes on.
BigInteger Amount(const std::string& text, const char* what, int row) {
  BigInteger value;
  if (!BigInteger::TryParse(text, value))
    engine::Log::Error("TierBattleEnemyData " + std::to_string(row) + ": " + what + " \"" + text +
                       "\" is not a whole number");
  return value;
}

// Rank 1 marks the normal enemy and rank 2 the boss; the first matching row of the group wins. A
// missing row gives null, which SpawnEnemyCard skips.
std::shared_ptr<DatabaseStage::TierBattleEnemyData> EnemyRow(int group, bool boss) {
  for (const auto& row : DatabaseStage::TierBattleEnemyData::TierBattleEnemyDataList)
    if (row && row->group_idx == group && (boss ? row->rank == 2 : row->rank == 1)) return row;
  return nullptr;
}

std::string Local(int id) {
  return TableDataManager::Exists() ? TableDataManager::Instance()->GetLocalString(id) : "";
}

}  // namespace

TierBattleManager::TierBattleManager() {
  mode = BattleMode::Stage(settings.enemyContactXPos, settings.enemyToEnemyXInterval);
  mode.battleType = E_Battle::tierBattle;
}

bool TierBattleManager::Begin() {
  nowBattleData = TierPromotion::GetNextBattle(record().user.userTier);
  if (!nowBattleData) {
    engine::Log::Error("TierBattleData: no row for tier " +
                       std::to_string(record().user.userTier + 1));
    return false;
  }
  // Kept because the win promotes the user, after which the record no longer serves as the tier
  // before the battle.
  oldTier = record().user.userTier;
  if (QuestManager* quests = QuestManager::Instance()) {
    quests->SetTutorialOff();
    quests->canTutorial = false;
  }
  // Set before the label is built, which shows count minus remaining: a battle of 20 opens with
  // "(0/20)".
  remainEnemyCount = nowBattleData->normal_enemy_count;
  isBoss = false;
  enemyFill = 0;
  SetEnemyLabel();
  RefreshStatus();
  StartNewStage();
  return true;
}

void TierBattleManager::SetEnemyLabel() {
  int count = nowBattleData ? nowBattleData->normal_enemy_count : 0;
  gaugeText = Local(kEnemyLabel) + " (" + std::to_string(count - remainEnemyCount) + "/" +
              std::to_string(count) + ")";
}

void TierBattleManager::StartNewStage() {
  ResetAllSkill();
  if (StatusManager* s = Status()) s->UpdateStatus();
  ReturnAllCards();
  SpawnMyCards();
  // Cancelling first keeps a start left over from an earlier call from spawning the enemies a
  // second time.
  schedule_.CancelOwner(kMainSlot);
  At(timeMultiplier(), kMainSlot, [this] { StartBattle(); });
}

void TierBattleManager::StartBattle() {
  SpawnEnemyCards();
  routines_.march = true;
  routines_.leaderAttack = true;
  routines_.leaderAttackFrame = 0;
  routines_.heroSkill = true;
  routines_.heroSkillNext = 0;
  routines_.leaderSkill = isAutoBattle();
  routines_.leaderSkillNext = 0;
  isGaming = true;
  timeDuration = RecordTables::CommonValue("TierBattleTime");
  // Taken after the opening's wait, so the wait does not count against the time limit.
  startTime = nowF();
  gameState = 1;
  routines_.time = true;
  routines_.timeStart = nowF();
}

void TierBattleManager::SpawnEnemyCards() {
  const int group = nowBattleData->group_idx;
  auto normal = EnemyRow(group, false);
  bossData = EnemyRow(group, true);
  const int count = nowBattleData->normal_enemy_count;
  for (int order = 0; order < count; ++order) SpawnEnemyCard(normal, order);
  // The boss takes a place in the same line: with 20 normal enemies it has order 30, eleven
  // intervals behind the last of them at order 19.
  SpawnEnemyCard(bossData, count + 10);
}

// Makes a pattern that repeats every five places: middle, up by enemyYValue, middle, down by it,
// middle.
float TierBattleManager::LineOffset(int order) const {
  return order % 5 == 1 ? settings.enemyYValue : order % 5 == 3 ? -settings.enemyYValue : 0;
}

std::vector<BattleCard> TierBattleManager::FirstWaveAtContact() const {
  std::vector<BattleCard> line;
  if (!nowBattleData) return line;
  auto normal = EnemyRow(nowBattleData->group_idx, false);
  if (!normal) return line;
  // Draws from a copy of the generator, so the pictures match those the next spawn will draw and
  // the real sequence does not move. This holds only if it is called before the enemies are
  // spawned.
  std::mt19937 pictures = cosmetic_;
  for (int order = 0; order < nowBattleData->normal_enemy_count; ++order) {
    BattleCard card;
    card.Reset(E_Card::tierEnemy);
    card.baseData = CardBaseData(*normal, static_cast<uint32_t>(pictures()));
    card.x = settings.enemyContactXPos + settings.enemyToEnemyXInterval * static_cast<float>(order);
    card.y = settings.firstEnemySpawnY + LineOffset(order);
    line.push_back(card);
  }
  return line;
}

void TierBattleManager::SpawnEnemyCard(
    const std::shared_ptr<DatabaseStage::TierBattleEnemyData>& data, int order) {
  if (!data) return;
  BattleCard* card = TakeEnemy();
  const bool boss = data->rank != 1;
  card->Reset(boss ? E_Card::tierBoss : E_Card::tierEnemy);
  // The picture is a cosmetic draw: the rules' random source does not move for it.
  card->baseData = CardBaseData(*data, static_cast<uint32_t>(cosmetic_()));
  card->x = settings.firstEnemySpawnX + settings.enemyToEnemyXInterval * static_cast<float>(order);
  card->y = settings.firstEnemySpawnY + LineOffset(order);
  card->defaultHealthPower = Amount(data->hp, "hp", data->idx);
  card->defaultAttackPower = Amount(data->atk, "atk", data->idx);
  card->maxHp = card->defaultHealthPower;
  card->nowHp = card->defaultHealthPower;
  card->spd = data->spd;
  if (boss) boss_ = card;
  SetUnbeatable(*card, 0.5f);
  StartEnemyAttack(*card);
  view().CardShown(*card);
}

// A first position above 998 is taken to mean that no living enemy is left. StepMarch and
// StepTimeLimit both ask this first, so whichever runs first stops the routines.
bool TierBattleManager::StopIfNoEnemyLives() {
  if (GetNowEnemyFirstPosX() <= 998) return false;
  // Nothing can time the fight out or kill the party while the fallen boss's clear is due.
  StopBattleRoutines();
  return true;
}

void TierBattleManager::StepMarch(float deltaTime) {
  if (StopIfNoEnemyLives()) return;
  const float now = nowF();
  if (resumeMoveTime > now) {
    // The walk is stopped only for a pause with more than 0.1 left, so a very short one does not
    // make the animation flicker.
    if (isCardMoving && resumeMoveTime - now > 0.1f) {
      isCardMoving = false;
      view().SetWalking(false);
    }
    return;
  }
  float a = GetNowEnemyFirstPosX();
  float step = -(deltaTime * moveSpeed);
  // Steps are negative, towards the party. The step is cut so the first enemy halts at the contact
  // point: with contact at 2 and the enemy at 2.3, a step of -0.5 becomes -0.3. At the contact
  // point it is 0, and the branch below ends the walk.
  if (a + step < settings.enemyContactXPos) step = settings.enemyContactXPos - a;
  if (step >= 0) {
    if (isCardMoving) {
      isCardMoving = false;
      view().SetWalking(false);
    }
    return;
  }
  // The walk starts only when the first enemy is beyond x 5; a shorter gap is closed without
  // starting it.
  if (a > 5 && !isCardMoving) {
    isCardMoving = true;
    view().SetWalking(true);
  }
  const float dx = step * timeScale();
  for (BattleCard* card : cards_.enemyCards) card->x += dx;
  view().ScrollBackground(step * settings.backgroundSpeedMultiplier);
}

float TierBattleManager::RestTime() const {
  if (gameState == 0) return timeDuration;
  float end = outcome_ == Outcome::none ? nowF() : endTime;
  return std::max(0.0f, timeDuration - (end - startTime));
}

void TierBattleManager::StepTimeLimit() {
  if (StopIfNoEnemyLives()) return;
  if (timeDuration - (nowF() - startTime) <= 0) GameOver(E_FailReason::time);
}

// The boss can be hurt before the normal enemies are gone, but its HP reaches the gauge only once
// isBoss is set.
void TierBattleManager::OnEnemyHpChanged(BattleCard& card) {
  if (card.cardType == E_Card::tierBoss && isBoss)
    bossFill = BigNumber::GetFloat(card.nowHp, card.maxHp);
  if (card.nowHp <= BigInteger(0)) EnemyDead(card);
}

void TierBattleManager::OnNormalEnemyKilled(BattleCard& card) {
  if (card.cardType == E_Card::tierEnemy) NormalEnemyDead();
}

void TierBattleManager::NormalEnemyDead() {
  remainEnemyCount -= 1;
  if (remainEnemyCount <= 0) {
    remainEnemyCount = 0;
    isBoss = true;
    bossFill = 1;
    gaugeText = Local(kBossLabel);
    // Returning here also protects the division below: it is reached only with enemies remaining,
    // so count is at least 1.
    return;
  }
  SetEnemyLabel();
  int count = nowBattleData->normal_enemy_count;
  // With 15 of 20 enemies left the gauge stands at 0.25.
  enemyFill = 1 - static_cast<float>(remainEnemyCount) / static_cast<float>(count);
}

void TierBattleManager::OnBossDead(BattleCard& card) {
  view().Sound("Effect_BossDeath");
  BattleCard* boss = &card;
  // The win waits 0.4 after the boss falls. It sits in kMainSlot, so a GameOver in that time
  // cancels it.
  At(0.4f, kMainSlot, [this, boss] {
    SetGameClear();
    ShowBossClear(*boss);
    ExhaustEnemy(*boss);
  });
}

void TierBattleManager::SetGameClear() {
  if (outcome_ != Outcome::none) return;
  outcome_ = Outcome::cleared;
  // Freezes the clock, as RestTime uses endTime once an outcome is set.
  endTime = nowF();
  for (BattleCard* card : cards_.enemyCards)
    if (card->IsLivingState()) ExhaustEnemy(*card);
  UserInfoUser& user = record().user;
  // Comes before the host and quest calls, which read userTier again and are meant to get the tier
  // after the promotion.
  TierPromotion::Promote(user, *nowBattleData);
  if (IBattleHost* host = NeighbourServices::battleHost())
    host->SetAfterTierBattleActivate(
        TierPromotion::AfterTierBattleActivate(user.userTier, host->AfterTierBattleActivate()));
  isClear = true;
  ReportQuest(E_Quest::tierUp, 1);
  ReportQuest(E_Quest::tierLevelUpByIdx, user.userTier);
  StopBattleRoutines();
  At(2 * timeMultiplier(), kMainSlot, [this] {
    view().Music("");
    view().Sound("Effect_BossClear");
    isResultShown = true;
  });
}

// Giving up shows the result without the usual wait. It shares the failure text with the leader's
// death; only a time-out has its own.
void TierBattleManager::GameOver(E_FailReason type) {
  if (outcome_ != Outcome::none) return;
  outcome_ = Outcome::failed;
  StopBattleRoutines();
  // Has to precede the At below, whose result step uses the same slot.
  schedule_.CancelOwner(kMainSlot);
  isClear = false;
  endTime = nowF();
  view().Music("");
  failTextIdx = type == E_FailReason::time ? kFailedTime : kFailedDead;
  const float wait = type == E_FailReason::click ? 0.0f : timeMultiplier();
  At(wait, kMainSlot, [this] {
    view().Sound("Effect_BossFail");
    isResultShown = true;
  });
}
