#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/rules/shared/BattleManager.h"
#include "battle/rules/shared/E_FailReason.h"

namespace DatabaseStage {
class TierBattleData;
class TierBattleEnemyData;
}  // namespace DatabaseStage

// The tier promotion battle's rules: a fixed line of enemies and the tier boss eleven places
// behind them march at the standing party; killing the boss before "TierBattleTime" runs out
// raises the tier by one and saves at once; a death, a time-out or the exit button gives
// nothing. One outcome per fight: once a failure is decided a late boss death changes nothing,
// and once the boss fell a late time-out does not turn the win into a loss.
//
// The HUD reads the public state each frame (gauge label and fills, time left, the result).
class TierBattleManager : public BattleManager {
 public:
  enum class Outcome { none, cleared, failed };
  static constexpr int kEnemyLabel = 49;
  static constexpr int kBossLabel = 50;
  static constexpr int kFailedDead = 9006;
  static constexpr int kFailedTime = 50030;

  std::shared_ptr<DatabaseStage::TierBattleData> nowBattleData;
  std::shared_ptr<DatabaseStage::TierBattleEnemyData> bossData;
  int gameState = 0;
  float timeDuration = 0;
  float startTime = 0;
  float endTime = 0;
  int remainEnemyCount = 0;
  bool isClear = false;
  bool isCardMoving = false;
  // The HUD's gauge: in boss mode once the line is cleared.
  bool isBoss = false;
  float enemyFill = 0;
  float bossFill = 1;
  std::string gaugeText;
  // The result, once shown: the tiers before and after, or the failure text id.
  bool isResultShown = false;
  int oldTier = 0;
  int failTextIdx = 0;

  TierBattleManager();

  // The scene's set-up for the player's tier; false (nothing started) when the table has no
  // battle for the next tier.
  bool Begin();
  Outcome outcome() const { return outcome_; }
  float RestTime() const;
  // The exit button.
  void OnClickExitBtn() { GameOver(E_FailReason::click); }
  void GameOver(E_FailReason type);
  void NormalEnemyDead();
  void SetGameClear();
  // The line of the first wave where its march will halt it, front foe at the party: the
  // view's stand-ins until the wave comes. Reads only: the pictures come from a copy of the
  // cosmetic source, so the wave still draws the same ones.
  std::vector<BattleCard> FirstWaveAtContact() const;

 protected:
  void StepMarch(float deltaTime) override;
  void StepTimeLimit() override;
  // Once no enemy lives, every routine of the fight stops; true when it did.
  bool StopIfNoEnemyLives();
  void OnEnemyHpChanged(BattleCard& card) override;
  void OnNormalEnemyKilled(BattleCard& card) override;
  void OnBossDead(BattleCard& card) override;
  void OnLeaderDead() override { GameOver(E_FailReason::dead); }

 private:
  void StartNewStage();
  void SpawnEnemyCards();
  void SpawnEnemyCard(const std::shared_ptr<DatabaseStage::TierBattleEnemyData>& data, int order);
  void StartBattle();
  void SetEnemyLabel();
  // A foe's height on the field by its place in the line: every fifth pair steps aside.
  float LineOffset(int order) const;

  Outcome outcome_ = Outcome::none;
};
