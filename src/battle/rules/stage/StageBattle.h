#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "player/IStageBattleGate.h"
#include "battle/rules/shared/BattleManager.h"
#include "battle/rules/shared/E_FailReason.h"
#include "core/InventoryItemInfo.h"

class ActionData;
class UserInfo;
namespace DatabaseStage {
class ItemDrop;
class StageData;
}  // namespace DatabaseStage

// The stage battle's rules without pictures: the party holds its place while the enemies, the
// camp and the ground march towards it by elapsed time times speed; waves spawn by distance, the
// camp after the stage's last wave, and its fall unlocks the timed boss fight; the leader swings
// on its attack pace, heroes and (with automatic play) the leader fire skills from the bars'
// models; kills pay gold, experience and items into the record; a clear moves to the next stage
// and a failure counts down and restarts the stage.
//
// It runs the march and the boss clock in the base's slots and decides what kills, the camp's
// fall and the leader's death mean for a stage. A view, when set, is told what to show.
class StageBattle : public BattleManager, public IStageBattleGate {
 public:
  // Set at the first stage start after launch, which greets the player once
  // (idle reward, attendance) through the scene's openers.
  static inline bool IsAfkRewarded = false;

  // Part of the state the display and the tests read.
  bool isBoss = false;
  bool isBossClear = false;
  bool isCampClear = false;
  bool isDoingTransition = false;
  bool isAutoBoss = false;
  float bossBannedTime = 0;
  float myDistance = 0;
  float nextSpawnDistance = 0;
  int spawnCount = 0;
  float killedEnemyCount = 0;
  float totalEnemyCount = 0;
  bool isCardMoving = false;
  bool isCameraMoving = false;
  std::shared_ptr<DatabaseStage::StageData> nowStageData;
  std::vector<std::shared_ptr<DatabaseStage::ItemDrop>> nowDropDatas;
  float timeBarFill = 0;
  // The first-clear dialog and the failure count-down, while they show.
  bool isClearDialogOpen = false;
  std::vector<InventoryItemInfo> clearDialogRewards;
  bool isFailDialogOpen = false;
  int failSecondsLeft = 0;

  StageBattle();
  ~StageBattle() override;

  // Also installs the popup gate, which asks whether a boss fight runs.
  void Install() override;
  void Uninstall() override;

  // The scene's set-up: the last played stage (1 when none), skills reset, stage started.
  void Begin();

  void StartNewStage(int chapter, int stage);
  void StartBossBattle();
  // The boss button with its checks (also pressed by the automatic boss entry).
  void OnClickBossBtn();
  // The retreat button.
  void OnClickExitBossBtn();
  void SetAutoBoss(bool isOn) { isAutoBoss = isOn; }
  // The troop formation closed after a change: the new party is placed mid-battle, the hero
  // cards that stayed keep their cool-downs, a new leader restarts its skills' cool-downs.
  void OnCloseTroopFormation(const std::vector<std::pair<int, float>>& skillCoolTime);
  // Closes the first-clear dialog now (its button or the back key).
  void ConfirmClearDialog();
  void SetGameOver(E_FailReason type);

  // The kill rewards of a normal enemy or of the camp.
  void AcquireDroppedRewards(bool isCamp, float x, float y);
  // The first-clear draw of the current stage.
  std::vector<InventoryItemInfo> GetRewards() const;

  int chapter() const;
  int stage() const;
  int stageIdx() const;

  void RefreshBossIconLock() override;
  // IStageBattleGate
  bool IsBoss() const override { return isBoss; }
  float BossBannedTime() const override { return bossBannedTime; }

 protected:
  void StepMarch(float deltaTime) override;
  void StepTimeLimit() override;
  void OnEnemyHpChanged(BattleCard& card) override;
  void OnNormalEnemyKilled(BattleCard& card) override;
  void OnEnemyExhausted(BattleCard& card) override;
  void OnBossDead(BattleCard& card) override;
  void OnCampHpChanged() override;
  void OnLeaderDead() override;

 private:
  // The ranking answer is waited for this long, as every ranking call is.
  static constexpr float kRankingTimeout = 10;
  enum class Outcome { none, cleared, failed };

  void StartNowStage();
  void ResetStage();
  // Tutorial arrows may show again (after a special battle or a chapter title).
  void AllowTutorial();
  void SpawnEnemyCards();
  void SetBossCanEnter(bool isOn);
  void SetAfterCamp();
  void NormalEnemyDead();
  void SetGameClear();
  void GameClearBossBattle();
  // The analytics events and the economy log of a first clear's diamonds.
  void StartBattleRoutine();
  // A button unlocked by the last tier promotion plays its activation once.
  void PlayTierActivation();
  void StartBossRoutine(const std::shared_ptr<DatabaseStage::EnemyData>& bossRow);
  void LogPlayData(bool isWin);
  void InitEnemyByStage(BattleCard& card, const std::shared_ptr<DatabaseStage::EnemyData>& row);
  void InitBossByStage(BattleCard& card, const std::shared_ptr<DatabaseStage::EnemyData>& row);
  void InitCamp(const BigInteger& hp);
  void CampDead();
  // Asks the back end for the player's stage rank; the view hears when a new one arrives.
  void AskStageRanking();
  void WaitStageRanking(int rankBefore, float until);

  bool gateInstalled_ = false;
  Outcome outcome_ = Outcome::none;
  bool clearDialogConfirmed_ = false;
  int loadedMapNumber_ = 0;
  std::function<void()> actionOnStartStage_;
};
