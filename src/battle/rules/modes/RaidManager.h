#pragma once

#include <memory>

#include "battle/rules/shared/BattleManager.h"
#include "battle/rules/shared/E_FailReason.h"
#include "core/BigInteger.h"
#include "core/DateTime.h"

namespace DatabaseStage {
class RaidData;
}

// The raid's rules: a 180 s score attack on the weekday's boss, which cannot die; every point
// of damage dealt to it adds to the score. The boss keeps its place and paces its own attacks
// on the leader, each melee hit stronger than the last and every fourth attack a skill. The
// fight ends on time or with the leader's death; then the score goes to the world ranking and
// a play log is written, and the result is shown. The score is kept nowhere else.
class RaidManager : public BattleManager {
 public:
  static constexpr float kTimeDuration = 180;
  static constexpr float kBossX = 2.9f;
  static constexpr float kLeaderAttackX = 3.0f;
  static constexpr int kTotalTimeText = 30;
  static constexpr int kScoreText = 31;

  std::shared_ptr<DatabaseStage::RaidData> nowEnemyData;
  int gameState = 0;
  float timeDuration = kTimeDuration;
  float startTime = 0;
  float endTime = 0;
  BigInteger score;
  bool isAfterSkill = false;
  bool isResultShown = false;
  bool isEnded = false;

  RaidManager();

  // The scene's set-up with the boss of the day; false (nothing started) when the table has no
  // boss for that UTC weekday.
  bool Begin(const DateTime& now);
  void AddScore(const BigInteger& damage);
  float RestTime() const;
  void GameOver(E_FailReason type);
  int bossAttackCount() const { return attackCount_; }
  const BigInteger& nowAttackPowerForRaid() const { return nowAttackPower_; }

 protected:
  void StepTimeLimit() override;
  void OnEnemyHpChanged(BattleCard& card) override;
  void OnLeaderDead() override { GameOver(E_FailReason::dead); }

 private:
  void StartBattle();
  void SpawnBossCard();
  void BossAttackTick(BattleCard& boss);
  void AttackTargetForRaid(BattleCard& boss);

  int attackCount_ = 0;
  BigInteger nowAttackPower_;
};
