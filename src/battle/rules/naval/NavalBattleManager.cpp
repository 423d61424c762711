/*
 * Runs a naval stage on the battle's schedule. StageStart hides all ships, spawns the player's,
 * starts the clock and calls SetNextShip, which brings in an enemy and sets both ships fighting.
 * StepMarch then steps the ships, whose sinkings come back through DeadListener: an enemy's leads
 * to SetNextShip again, the player's to SetGameOver, as does the end of the clock. While
 * isGameOver is set, sinkings are ignored, so a new stage must clear it first.
 */
#include "battle/rules/naval/NavalBattleManager.h"

#include <cmath>

#include "data/TextTable.h"
#include "engine/Log.h"

NavalBattleManager::NavalBattleManager() {
  navalBattleManager = this;
  mode.measuresFromContact = false;
  // Each ship keeps to this battle even while another naval battle is the running one.
  myShip.SetBattle(this);
  for (ShipObject& ship : enemyShips) ship.SetBattle(this);
  myShip.index = 0;
  enemyShips[0].index = 1;
  enemyShips[1].index = 2;
  // The ships and arrows move every frame the scene runs.
  routines_.march = true;
  arrows.SetLanding([this](const NavalArrow& arrow) { Landed(arrow); });
}

NavalBattleManager::~NavalBattleManager() {
  if (navalBattleManager == this) navalBattleManager = nullptr;
}

void NavalBattleManager::Begin() {
  navalBattleManager = this;
  ShowLobby();
}

void NavalBattleManager::StartResultCountDown() {
  // Drops a count already running, so two never interleave. The new one shows 3 at 0 seconds, 2 at
  // 1, 1 at 2, and ends at 3.
  StopResultCountDown();
  resultCounting_ = true;
  for (int n = 3; n >= 1; --n)
    At(static_cast<float>(3 - n), kDisplay, [this, n] {
      if (navalView) navalView->ShowResultCountDown(n);
    });
  At(3, kDisplay, [this] {
    // Cleared before the view is told, so a count it starts in reply keeps its flag.
    resultCounting_ = false;
    if (navalView) navalView->ResultCountDownEnded();
  });
}

void NavalBattleManager::StopResultCountDown() {
  schedule_.CancelOwner(kDisplay);
  resultCounting_ = false;
}

void NavalBattleManager::ShowLobby() {
  if (navalView) navalView->ShowLobby();
}

void NavalBattleManager::StageStart() {
  navalBattleManager = this;
  isFireOn = false;
  isGameOver = false;
  isGaming = true;
  ++naval.stagesStarted;
  if (navalView) navalView->ShowStageStart(TextTable::Get(kStageBannerText).c_str());
  ReturnAllShips();
  SpawnMyShip();
  IETimeRoutine(kStageSeconds);
  SetNextShip();
}

void NavalBattleManager::ShowTime(int second) {
  clockShown = second;
  if (navalView) navalView->ShowClock(second);
}

void NavalBattleManager::IETimeRoutine(float timeCount) {
  schedule_.CancelOwner(kClockOwner);
  routines_.time = false;
  ShowTime(static_cast<int>(timeCount));
  // With a multiplier of 1 the clock starts 3 seconds into the stage, while the player's ship
  // fights from 0.5 + 3 = 3.5.
  At(3 * timeMultiplier(), kClockOwner, [this, timeCount] {
    clockEnd_ = clock() + timeCount;
    routines_.time = true;
    StepTimeLimit();
  });
}

void NavalBattleManager::StepTimeLimit() {
  if (clock() >= clockEnd_) {
    routines_.time = false;
    SetGameOver(true);
    return;
  }
  // Rounded down: 19.4 seconds left show as 19.
  ShowTime(static_cast<int>(std::floor(clockEnd_ - clock())));
}

void NavalBattleManager::SetNextShip() {
  myShip.StopBattle();
  enemyShip().StopBattle();
  StartBattle();
}

void NavalBattleManager::StartBattle() {
  StartBattleCoroutine(0.5f * timeMultiplier(), [this] {
    // The turn passes before the spawn, so the first stage opens with enemyShips[1], and a sunk
    // ship keeps its own object while it goes down.
    nowEnemyShipNum = nowEnemyShipNum == 0 ? 1 : 0;
    SpawnEnemyShip();
    At(3 * timeMultiplier(), kMainSlot, [this] {
      myShip.StartBattle(enemyShip());
      At(0.3f, kMainSlot, [this] { enemyShip().StartBattle(myShip); });
    });
  });
}

void NavalBattleManager::SetGameOver(bool isTimeOut) {
  // A stage ends once: a sinking that completes after the clock ran out (or after leaving)
  // neither shows a second result nor brings another enemy.
  if (isGameOver) return;
  isGameOver = true;
  isGaming = false;
  engine::Log::Info(std::string("겜오버 타임아웃?") + (isTimeOut ? "True" : "False"));
  myShip.StopBattle();
  enemyShip().StopBattle();
  // Without this an enemy still on its way would arrive and start both ships after the result.
  schedule_.CancelOwner(kMainSlot);
  schedule_.CancelOwner(kClockOwner);
  routines_.time = false;
  ++naval.losses;
  if (isTimeOut) ++naval.timeOuts;
  if (navalView) navalView->ShowLose();
}

void NavalBattleManager::DeadListener(bool isMine) {
  if (isGameOver) return;
  if (isMine) {
    SetGameOver(false);
    return;
  }
  ++naval.enemiesSunk;
  SetNextShip();
}

void NavalBattleManager::GetDamageCards() {
  if (navalView) navalView->ShowDamageCards();
}

void NavalBattleManager::SpawnMyShip() {
  myShip.Spawn(true, myShipInfo);
}

void NavalBattleManager::SpawnEnemyShip() {
  enemyShip().Spawn(false, enemyShipInfo);
}

void NavalBattleManager::ReturnAllShips() {
  myShip.Hide();
  for (ShipObject& ship : enemyShips) ship.Hide();
}

void NavalBattleManager::StepMarch(float deltaTime) {
  const float now = clock();
  // Volleys are counted by the difference over this step, since Spawn does not reset the ships'
  // own counts.
  int before = myShip.volleys + enemyShips[0].volleys + enemyShips[1].volleys;
  myShip.Step(now, frame_, deltaTime);
  for (ShipObject& ship : enemyShips) ship.Step(now, frame_, deltaTime);
  naval.volleys += myShip.volleys + enemyShips[0].volleys + enemyShips[1].volleys - before;
  arrows.Step(now);
}

void NavalBattleManager::Landed(const NavalArrow& arrow) {
  EffectRequest effect;
  effect.kind = arrow.isFireArrow ? E_Effect::damage_naval_firearrow : E_Effect::damage_naval_arrow;
  effect.x = arrow.trArrow.x;
  effect.y = arrow.trArrow.y;
  effect.life = 1.0f;
  view().Effect(effect);
}
