#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/IStageBattleGate.h"
#include "battle/BattleCard.h"
#include "battle/BattleMode.h"
#include "battle/BattleSchedule.h"
#include "battle/E_FailReason.h"
#include "battle/IBattleView.h"
#include "battle/LeaderSkillBarModel.h"
#include "battle/SkillBarModel.h"
#include "battle/StageBattleSettings.h"
#include "core/InventoryItemInfo.h"
#include "player/E_Quest.h"
#include "player/IRulesBattle.h"
#include "player/LeaderInfo.h"

class ActionData;
class UserInfo;
namespace DatabaseStage {
class ItemDrop;
class StageData;
}  // namespace DatabaseStage
namespace DatabaseSkill {
class LeaderSkillData;
class SkillData;
}  // namespace DatabaseSkill

// The stage battle's rules without pictures: the party holds its place while the enemies, the
// camp and the ground march towards it by elapsed time times speed; waves spawn by distance, the
// camp after the stage's last wave, and its fall unlocks the timed boss fight; the leader swings
// on its attack pace, heroes and (with automatic play) the leader fire skills from the bars'
// models; kills pay gold, experience and items into the record; a clear moves to the next stage
// and a failure counts down and restarts the stage.
//
// One Step is one frame: the due delayed steps first, then the march, the leader's attack loop,
// the hero-skill and leader-skill routines and the boss clock, always in that order. Rules draws
// use the shared random source; picture choices use a cosmetic stream of their own, so drawing
// never shifts a fight. A view, when set, is told what to show.
class StageBattle : public IRulesBattle, public IStageBattleGate {
 public:
  // Counters of a run, for reports and benchmarks.
  struct Report {
    int stagesCleared = 0;
    int failures = 0;
    int kills = 0;
    int wavesSpawned = 0;
    int campsSpawned = 0;
    int bossesSpawned = 0;
    int heroSkills = 0;
    int leaderSkills = 0;
  };

  // Set at the first stage start after launch, which greets the player once
  // (idle reward, attendance) through the hook its screens install.
  static inline bool IsAfkRewarded = false;
  static inline std::function<void()> onFirstStageStart;

  StageBattleSettings settings;
  BattleMode mode;
  SkillBarModel skillPanel;
  LeaderSkillBarModel leaderSkillPanel;
  Report report;

  // Part of the state the display and the tests read.
  bool isGaming = false;
  bool isBoss = false;
  bool isBossClear = false;
  bool isCampClear = false;
  bool isDoingTransition = false;
  bool isAutoBoss = false;
  float bossBannedTime = 0;
  float stopInputTime = 0;
  float resumeActionTime = 0;
  float resumeMoveTime = 0;
  float resumeSkillTime = 0;
  float moveSpeed = 20;
  float attackDelay = 0.8f;
  float myDistance = 0;
  float nextSpawnDistance = 0;
  int spawnCount = 0;
  float killedEnemyCount = 0;
  float totalEnemyCount = 0;
  bool isCardMoving = false;
  bool isCameraMoving = false;
  std::shared_ptr<DatabaseStage::StageData> nowStageData;
  std::vector<std::shared_ptr<DatabaseStage::ItemDrop>> nowDropDatas;
  std::array<std::array<float, 2>, 9> arrayPosNow{};
  float timeBarFill = 0;
  // The first-clear dialog and the failure count-down, while they show.
  bool isClearDialogOpen = false;
  std::vector<InventoryItemInfo> clearDialogRewards;
  bool isFailDialogOpen = false;
  int failSecondsLeft = 0;

  StageBattle();
  ~StageBattle() override;
  StageBattle(const StageBattle&) = delete;
  StageBattle& operator=(const StageBattle&) = delete;

  void SetView(IBattleView* view) { view_ = view; }
  // Installs this battle where the stat rules and the popup gate look for the running battle.
  void Install();
  void Uninstall();

  // The scene's set-up: the last played stage (1 when none), skills reset, stage started.
  void Begin();
  // One frame of game time.
  void Step(float deltaTime);
  double now() const { return now_; }
  // Puts the battle's clock on the game clock of the scene it runs in.
  void SetClock(double now) { now_ = now; }
  int64_t frame() const { return frame_; }

  void StartNewStage(int chapter, int stage);
  void StartBossBattle();
  // The boss button with its checks (also pressed by the automatic boss entry).
  void OnClickBossBtn();
  // The retreat button.
  void OnClickExitBossBtn();
  void SetAutoBattle(bool isOn);
  bool isAutoBattle() const;
  void SetAutoBoss(bool isOn) { isAutoBoss = isOn; }
  void OnClickLeaderSkill(const std::shared_ptr<DatabaseSkill::LeaderSkillData>& skill);
  // The troop formation closed after a change: the new party is placed mid-battle, the hero
  // cards that stayed keep their cool-downs, a new leader restarts its skills' cool-downs.
  void OnCloseTroopFormation(const std::vector<std::pair<int, float>>& skillCoolTime);
  // Closes the first-clear dialog now (its button or the back key).
  void ConfirmClearDialog();
  void SetGameOver(E_FailReason type);
  // Stops the fight's routines (the connection watchdog does this while it asks).
  void StopBattleRoutines();

  // Range questions over the field.
  BattleCard* FindLastEnemy();
  bool EnemyInRange(float myRange) const;
  float GetNowEnemyFirstPosX() const;
  std::vector<BattleCard*> FindEnemiesInAttackRange(float xPos);
  BattleCard* GetCardObjectByInfo(const std::shared_ptr<DatabaseSkill::SkillData>& skill);
  void SetPosition(int count);
  void SetMoveDelay(float time);
  void SetActionDelay(float time);
  static float ConverToMoveSpeed(float stat);
  static float ConverToAttackSpeed(float stat);

  // The kill rewards of a normal enemy or of the camp.
  void AcquireDroppedRewards(bool isCamp, float x, float y);
  // The first-clear draw of the current stage.
  std::vector<InventoryItemInfo> GetRewards() const;

  // A hit on a card, as the card actors take it.
  void GetDamageNow(BattleCard& target, ActionData& data);

  BattleCard* leaderCard() { return leader_.active ? &leader_ : nullptr; }
  BattleCard* campCard() { return camp_.active ? &camp_ : nullptr; }
  BattleCard* enemyBossCard() { return boss_; }
  const std::vector<BattleCard*>& enemyCards() const { return enemyCards_; }
  const std::vector<BattleCard*>& myFollowerCard() const { return followers_; }
  int chapter() const;
  int stage() const;
  int stageIdx() const;

  // IRulesBattle
  void RefreshStatus() override;
  void RefreshLeaderSkillPanel() override;
  void RefreshBossIconLock() override;
  // IStageBattleGate
  bool IsBoss() const override { return isBoss; }
  float BossBannedTime() const override { return bossBannedTime; }

 private:
  enum class Outcome { none, cleared, failed };
  struct Routines {
    bool march = false;
    bool leaderAttack = false;
    int64_t leaderAttackFrame = 0;
    bool heroSkill = false;
    float heroSkillNext = 0;
    bool leaderSkill = false;
    float leaderSkillNext = 0;
    bool time = false;
    float timeStart = 0;
    float timeEnd = 0;
    bool timeFiring = false;
    float timeFireAt = 0;
  };

  float nowF() const { return static_cast<float>(now_); }
  IBattleView& view();
  UserInfo& record();
  float timeMultiplier() const;
  float timeScale() const;

  void StartNowStage();
  void ResetStage();
  void ResetAllSkill();
  void SpawnMyCards();
  void SpawnEnemyCards();
  void SetBossCanEnter(bool isOn);
  void SetAfterCamp();
  void NormalEnemyDead();
  void SetGameClear();
  void GameClearBossBattle();
  void StartBattleRoutine();
  void StartBossRoutine(const std::shared_ptr<DatabaseStage::EnemyData>& bossRow);
  void LogPlayData(bool isWin);
  void ReportQuest(E_Quest kind, int value);

  // Routine steps, once per frame.
  void StepMarch(float deltaTime);
  void StepLeaderAttack();
  void StepHeroSkill();
  void StepLeaderSkill();
  void StepTimeLimit();

  // Cards.
  BattleCard* TakeEnemy();
  // A free card of the pool, or a new one with the next id.
  BattleCard* TakeFromPool(std::vector<std::unique_ptr<BattleCard>>& pool);
  void ReturnCard(BattleCard& card);
  void ReturnEnemyCards();
  void ReturnMyCards();
  void ReturnAllCards();
  void At(float delay, int owner, BattleSchedule::Action action);
  int CardOwner(const BattleCard& card) const { return 1000 + card.id * 2; }
  int AttackOwner(const BattleCard& card) const { return 1001 + card.id * 2; }
  void InitEnemyByStage(BattleCard& card, const std::shared_ptr<DatabaseStage::EnemyData>& row);
  void InitBossByStage(BattleCard& card, const std::shared_ptr<DatabaseStage::EnemyData>& row);
  void InitCamp(const BigInteger& hp);
  void InitLeader();
  void SetUnbeatable(BattleCard& card, float seconds);
  void StartEnemyAttack(BattleCard& card);
  void EnemyAttackTick(BattleCard& card);
  void ChangeEnemyHp(BattleCard& card, const BigInteger& amount);
  void ChangeCampHp(const BigInteger& amount);
  void EnemyDead(BattleCard& card);
  void CampDead();
  void ExhaustEnemy(BattleCard& card);
  void LeaderGetDamage(ActionData& data);
  void LeaderDead();
  bool LeaderRecoverHp(const BigInteger& value);

  // The party's actions.
  void LeaderSwing();
  void UseSkill(BattleCard& follower);
  void UseSpecialSkillNow(BattleCard& follower);
  void AreaSkill(BattleCard& follower, std::shared_ptr<DatabaseSkill::SkillData> skill);
  void AreaSkillStrike(int followerId, std::shared_ptr<DatabaseSkill::SkillData> skill,
                       std::vector<int> targetIds, E_Critical critical, int left);
  void ProjectileSkill(BattleCard& follower, std::shared_ptr<DatabaseSkill::SkillData> skill);
  void UseLeaderSkillNow(const std::shared_ptr<DatabaseSkill::LeaderSkillData>& skill);
  void LeaderAttackSkillStrike(std::shared_ptr<DatabaseSkill::LeaderSkillData> skill,
                               E_Critical critical, int left);
  void Hit(BattleCard& attacker, BattleCard& target, E_Attack type, E_Critical critical,
           const std::shared_ptr<DatabaseSkill::SkillData>& skill,
           const std::shared_ptr<DatabaseSkill::LeaderSkillData>& leaderSkill, int level);
  BattleCard* CardById(int id);

  IBattleView* view_ = nullptr;
  bool installed_ = false;
  bool ownAutoBattle_ = false;
  double now_ = 0;
  int64_t frame_ = 0;
  BattleSchedule schedule_;
  Routines routines_;
  Outcome outcome_ = Outcome::none;
  bool clearDialogConfirmed_ = false;
  int loadedMapNumber_ = 0;
  std::function<void()> actionOnStartStage_;

  BattleCard leader_;
  LeaderInfo leaderInfo_;
  BattleCard camp_;
  BattleCard* boss_ = nullptr;
  std::vector<std::unique_ptr<BattleCard>> enemyPool_;
  std::vector<std::unique_ptr<BattleCard>> followerPool_;
  std::vector<BattleCard*> enemyCards_;
  std::vector<BattleCard*> followers_;
  int nextCardId_ = 3;
  std::mt19937 cosmetic_{12345};
};
