#pragma once

#include "battle/rules/dungeons/DungeonBattle.h"
#include "core/BigInteger.h"
#include "player/E_Destruction.h"

// The destruction battle's rules: one stage of a kind (gold, experience or enchant stones);
// targets come in waves of five and never strike back. The battle is won at the kill goal, or
// when the clock runs out after at least one kill; it pays kills times the stage's worth of one
// kill in the kind's currency, spends the Scroll, raises the best values and logs the play. A
// time-out without a kill or giving up loses and changes nothing.
class DestructionBattleManager : public DungeonBattle {
 public:
  // The targets of one wave, in a row.
  static constexpr int kTargetsPerWave = 5;
  E_Destruction stageType = E_Destruction::gold;
  int stageNum = 0;
  int maxKillCount = 0;
  BigInteger dropAmount;
  BigInteger enemyHp;
  // What the win paid (for the display and the tests).
  BigInteger reward;

  DestructionBattleManager();

  // Starts the battle of that kind and stage; false (an error logged, nothing started) when the
  // stage has no row.
  bool StartDestruction(E_Destruction type, int num);

  static E_Card TargetKind(E_Destruction type);
  static float TargetHeightOffset(E_Destruction type);
  static int BackgroundNumber(E_Destruction type);

 protected:
  void SpawnEnemyCards() override;
  void OnOpening() override;
  void SetGameClear() override;
  void NormalEnemyDead() override;
  void LogGiveUp() override;

 private:
  void SpawnEnemyCard(int order);
  void AcquireDroppedRewards();
};
