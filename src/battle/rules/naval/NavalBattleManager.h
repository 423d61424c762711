#pragma once

#include <array>
#include <string>

#include "battle/rules/shared/BattleManager.h"
#include "battle/rules/naval/INavalBattleView.h"
#include "battle/rules/naval/NavalArrowManager.h"
#include "battle/rules/naval/ShipObject.h"
#include "player/ShipInfo.h"

// The naval mini-game on the battle base: the player's ship duels one enemy ship after another
// with arrow volleys under a 20-second clock. A sunk enemy brings the next (the two enemy
// objects take turns, so the sinking one can finish); the stage ends as a loss when the clock
// runs out or the player's ship sinks. Its ships and arrows step in the base's march slot, the
// clock in its time-limit slot, the enemies' arrival in the main slot.
class NavalBattleManager : public BattleManager {
 public:
  static constexpr float kStageSeconds = 20;
  // Text id of the banner the stage opens with.
  static constexpr int kStageBannerText = 125065;

  // The running naval battle; ships and screens reach it through this.
  static inline NavalBattleManager* navalBattleManager = nullptr;

  // The lobby, top bar and result popup; null in a battle without screens.
  INavalBattleView* navalView = nullptr;
  bool isFireOn = false;
  ShipObject myShip;
  std::array<ShipObject, 2> enemyShips;
  int nowEnemyShipNum = 0;
  // The fixed ships, made afresh at each spawn.
  ShipInfo myShipInfo{100, 10000, 1};
  ShipInfo enemyShipInfo{100, 1000, 1};
  NavalArrowManager arrows;

  // What a run did, for tests, the headless player and the benchmark.
  struct NavalReport {
    int stagesStarted = 0;
    int enemiesSunk = 0;
    int losses = 0;
    int timeOuts = 0;
    int volleys = 0;
  };
  NavalReport naval;
  bool isGameOver = true;
  int clockShown = 0;

  NavalBattleManager();
  ~NavalBattleManager() override;

  ShipObject& enemyShip() { return enemyShips[static_cast<size_t>(nowEnemyShipNum)]; }

  // The scene's first frame: this becomes the running naval battle and the lobby shows.
  void Begin();
  void ShowLobby();
  void StageStart();
  void SetNextShip();
  void SetFireArrow(bool isOn) { isFireOn = isOn; }
  void IETimeRoutine(float timeCount);
  void SetGameOver(bool isTimeOut);
  void DeadListener(bool isMine);
  void GetDamageCards();
  void SpawnMyShip();
  void SpawnEnemyShip();
  void ReturnAllShips();
  // The result's count-down on the battle's clock: the result shows each second it is told,
  // and when the seconds run out it retries (or goes on) as its switches say.
  void StartResultCountDown();
  void StopResultCountDown();
  bool resultCounting() const { return resultCounting_; }

  // The battle's clock and schedule as the ships use them.
  float clock() const { return static_cast<float>(now_); }
  void After(float delay, int owner, BattleSchedule::Action action) {
    At(delay, owner, std::move(action));
  }
  void CancelOwner(int owner) { schedule_.CancelOwner(owner); }
  bool clockRunning() const { return routines_.time; }
  float clockEnd() const { return clockEnd_; }

 protected:
  bool ListensForSkillResetKey() const override { return false; }
  void StepMarch(float deltaTime) override;
  void StepTimeLimit() override;

 private:
  static constexpr int kClockOwner = 6;
  void StartBattle();
  void ShowTime(int second);
  void Landed(const NavalArrow& arrow);

  float clockEnd_ = 0;
  bool resultCounting_ = false;
};
