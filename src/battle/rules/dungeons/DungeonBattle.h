#pragma once

#include "battle/rules/shared/BattleManager.h"
#include "battle/rules/shared/E_FailReason.h"
#include "battle/rules/dungeons/IDungeonBattleView.h"

// The part the destruction and attribute-stone battles share: the party stands and its targets
// come towards it on the march, the targets never strike back, the leader swings, heroes (and
// with automatic play the leader) fire skills, and a clock ends the fight: with a kill it is a
// win, without one a loss. The player may also give up (a loss by click). A fight ends once;
// the mode pays a win and says how long its clock runs.
class DungeonBattle : public BattleManager {
 public:
  enum class Outcome { none, won, lost };

  int gameState = 0;
  float timeDuration = 0;
  float startTime = 0;
  float endTime = 0;
  float myDistance = 0;
  float nextSpawnDistance = 0;
  int killCount = 0;
  bool isMoveBackDebug = false;
  bool isCardMoving = false;
  bool isCameraMoving = false;
  // Where the first target of a wave stands before its offset.
  float firstEnemySpawnX = 8.0f;
  float firstEnemySpawnY = -0.3f;
  Outcome outcome = Outcome::none;
  E_FailReason failReason = E_FailReason::time;

  DungeonBattle();
  void SetView(IDungeonBattleView* view);

  // Ends the fight as lost: the party frozen, then the loss sequence.
  void GameOver(E_FailReason type);
  bool isOver() const { return outcome != Outcome::none; }
  // The rest time the clock shows now.
  float RestTime() const { return ClockEnd() - nowF(); }
  bool IsContact() const { return EnemyInRange(settings.enemyContactXPos); }

 protected:
  IDungeonBattleView& dungeonView();
  // Skills reset, stats updated, every card back, the party placed, the opening started.
  void StartNewStage();
  // Stops every routine and freezes the party.
  void EndGame();
  virtual void SpawnEnemyCards() = 0;
  // The distance between two waves.
  virtual float WaveDistance() const { return settings.enemySpawnInterval; }
  // After a wave: the next one a wave's distance further on, and never behind the march.
  void AdvanceSpawnDistance();
  // Every target still listed leaves the field.
  void ExhaustAll();
  // What the opening does after its wait, before the routines start (the clock's length).
  virtual void OnOpening() {}
  virtual float ClockEnd() const { return startTime + timeDuration; }
  virtual float ClockInterval() const { return 1.0f; }
  virtual void SetGameClear() = 0;
  // A kill, once per target.
  virtual void NormalEnemyDead() = 0;
  // The march moved the ground (for drops lying on it).
  virtual void GroundMoved(float /*dx*/) {}
  // The play-data log of a loss by click (the destruction battle writes one).
  virtual void LogGiveUp() {}

  void StepMarch(float deltaTime) override;
  void StepTimeLimit() override;
  void OnNormalEnemyKilled(BattleCard& card) override;

 private:
  void StartBattle();
  void StopWalking();
  IDungeonBattleView* dungeonView_ = nullptr;
  float clockNext_ = 0;
  bool clockWaited_ = false;
};
