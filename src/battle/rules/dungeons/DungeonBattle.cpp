/*
 * Runs a dungeon fight against the clock: waves march on the party until time runs out or the
 * fight is otherwise decided. StartNewStage resets the field and schedules StartBattle, which
 * spawns the first wave and starts the routines. From then on StepMarch moves the enemies and
 * calls for new waves, while StepTimeLimit reports the remaining time and picks the ending. The
 * delayed start and the delayed failure notice share the kMainSlot owner, so each can be cancelled
 * before the next is scheduled.
 */
#include "battle/rules/dungeons/DungeonBattle.h"

#include "player/StatusManager.h"

namespace {

IDungeonBattleView& NoDungeonView() {
  static IDungeonBattleView none;
  return none;
}

}  // namespace

DungeonBattle::DungeonBattle() {
  // The targets stand further apart than stage enemies, and a hero's reach counts in them.
  settings.enemySpawnInterval = 40.0f;
}

// The pointer is kept twice, here for the dungeon calls and in the base for the common ones, so
// both must change together.
void DungeonBattle::SetView(IDungeonBattleView* view) {
  dungeonView_ = view;
  BattleManager::SetView(view);
}

IDungeonBattleView& DungeonBattle::dungeonView() {
  return dungeonView_ ? *dungeonView_ : NoDungeonView();
}

void DungeonBattle::StartNewStage() {
  ResetAllSkill();
  if (StatusManager* s = Status()) s->UpdateStatus();
  ReturnAllCards();
  SpawnMyCards();
  myDistance = 0;
  nextSpawnDistance = 0;
  // Drops a start still pending from an earlier call, which would otherwise run StartBattle twice.
  schedule_.CancelOwner(kMainSlot);
  At(timeMultiplier(), kMainSlot, [this] { StartBattle(); });
}

void DungeonBattle::StartBattle() {
  SpawnEnemyCards();
  OnOpening();
  StartFightRoutines();
  startTime = nowF();
  gameState = 1;
  // Zero makes the first clock step run at once, and clockWaited_ keeps that step from ending the
  // fight before the time has been shown.
  clockNext_ = 0;
  clockWaited_ = false;
  routines_.time = true;
}

void DungeonBattle::StepTimeLimit() {
  const float now = nowF();
  if (now < clockNext_) return;
  // Time is checked only on clock steps: with ClockEnd() at 30 and steps at 29.5 and 30.5, the
  // fight ends at 30.5. A single kill is enough for a clear.
  if (clockWaited_ && ClockEnd() <= now) {
    routines_.time = false;
    if (killCount > 0)
      SetGameClear();
    else
      GameOver(E_FailReason::time);
    return;
  }
  dungeonView().RestTime(ClockEnd() - now);
  clockNext_ = now + ClockInterval();
  clockWaited_ = true;
}

void DungeonBattle::StopWalking() {
  if (isCardMoving) view().SetWalking(false);
  if (isCameraMoving) view().SetCameraMoving(false);
  isCardMoving = isCameraMoving = false;
}

void DungeonBattle::StepMarch(float deltaTime) {
  const float now = nowF();
  if (resumeMoveTime > now) {
    // With 0.1 seconds or less remaining the march still holds, but the walking display is left as
    // it is.
    if (resumeMoveTime - now > 0.1f) StopWalking();
    return;
  }
  const float first = GetNowEnemyFirstPosX();
  if (first > 998) {
    // Nothing living on the field: the next wave comes at once, wherever the march stands.
    SpawnEnemyCards();
    return;
  }
  if (first < 7 && isCameraMoving) {
    isCameraMoving = false;
    view().SetCameraMoving(false);
  }
  const float step = deltaTime * moveSpeed;
  // The step is cut so the first enemy does not pass the contact line: with contact at 3 and a
  // step of 0.5, an enemy at 10 gives -0.5, while one at 3.2 gives -0.2. At or past the line the
  // result is not negative and the walk stops.
  const float move = first - step < settings.enemyContactXPos ? settings.enemyContactXPos - first
                                                               : -step;
  if (move >= 0) {
    StopWalking();
    return;
  }
  if (first > 5) {
    if (!isCardMoving) view().SetWalking(true);
    if (!isCameraMoving) view().SetCameraMoving(true);
    isCardMoving = isCameraMoving = true;
  }
  const float shift = move * timeScale();
  for (BattleCard* enemy : cards_.enemyCards) enemy->x += shift;
  if (!isMoveBackDebug) {
    view().ScrollBackground(move * settings.backgroundSpeedMultiplier);
    GroundMoved(move * settings.backgroundSpeedMultiplier);
  }
  // The move is negative here, so subtracting it makes the distance grow.
  myDistance -= move;
  if (myDistance > nextSpawnDistance) SpawnEnemyCards();
}

void DungeonBattle::OnNormalEnemyKilled(BattleCard&) {
  if (!isOver()) NormalEnemyDead();
}

void DungeonBattle::EndGame() {
  view().Music("");
  StopBattleRoutines();
  StopWalking();
  dungeonView().PartyFrozen();
}

void DungeonBattle::GameOver(E_FailReason type) {
  // The first result stands, so a later failure cannot replace a clear or report twice.
  if (isOver()) return;
  outcome = Outcome::lost;
  failReason = type;
  EndGame();
  endTime = nowF();
  // Also cancels a start that is still waiting, so giving up early does not let the battle begin
  // afterwards.
  schedule_.CancelOwner(kMainSlot);
  if (type == E_FailReason::click) {
    LogGiveUp();
    view().Sound("Effect_BossFail");
    dungeonView().Failed(type);
    return;
  }
  At(timeMultiplier(), kMainSlot, [this, type] {
    view().Sound("Effect_BossFail");
    dungeonView().Failed(type);
  });
}

void DungeonBattle::AdvanceSpawnDistance() {
  nextSpawnDistance += WaveDistance();
  // Skips waves the march has already passed: with WaveDistance() 10, a mark of 20 and 35 marched,
  // 30 is still behind, so the next mark is 45.
  if (myDistance > nextSpawnDistance) nextSpawnDistance = myDistance + WaveDistance();
}

void DungeonBattle::ExhaustAll() {
  // Loops over a copy, so the walk stays valid even if ExhaustEnemy changes the live list.
  const std::vector<BattleCard*> listed = cards_.enemyCards;
  for (BattleCard* card : listed)
    if (!card->isDead) {
      card->isDead = true;
      ExhaustEnemy(*card);
    }
}
