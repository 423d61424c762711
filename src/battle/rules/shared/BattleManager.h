#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/rules/shared/BattleCard.h"
#include "battle/rules/shared/BattleMode.h"
#include "battle/rules/shared/BattleSchedule.h"
#include "battle/rules/shared/CardManager.h"
#include "battle/rules/shared/E_Effect.h"
#include "battle/rules/shared/E_StatusEffect.h"
#include "battle/rules/shared/IBattleView.h"
#include "battle/rules/shared/LeaderSkillBarModel.h"
#include "battle/rules/shared/SkillBarModel.h"
#include "battle/rules/shared/SkillProjectile.h"
#include "battle/rules/shared/StageBattleSettings.h"
#include "core/E_Leader.h"
#include "core/E_Status.h"
#include "engine/Random.h"
#include "player/E_CalculatedStatus.h"
#include "player/E_Quest.h"
#include "player/IBattleCommands.h"
#include "player/IRulesBattle.h"
#include "player/LeaderInfo.h"

class ActionData;
class StatusManager;
class UserInfo;
namespace DatabaseSkill {
class LeaderSkillData;
class SkillData;
}  // namespace DatabaseSkill

// The part of a battle every mode shares, without pictures: the clock and its delayed steps,
// the routine slots, the party's placement, the range questions, pacing by resume times, the
// stats turned into speeds, hits and HP changes, the leader's swings and the heroes' and the
// leader's skills, and the play-data log. The cards live in the pools (`cards`).
//
// One Step is one frame: the due delayed steps first, then the routine slots in a fixed order
// (march, leader attack, hero skills, leader skills, time limit), then the skill bars' clocks.
// Rules draws use the random source the battle is given (the game's shared one unless its owner
// sets another, as the benchmarks and the balance tool do); picture choices and effect places
// use the cosmetic stream, so drawing them never moves the rules' draws.
//
// How a mode derives (the stage battle is the full example):
// - set `mode` (its kind and how far a reach counts) in the constructor;
// - start its opening with `StartBattleCoroutine(delay, step)`, which ends whatever the main
//   slot held; place the party with `SpawnMyCards()`, set `isGaming` and switch on the routine
//   slots it uses (`routines_.leaderAttack`, `heroSkill`, `leaderSkill`, `march`, `time`); a
//   mode without a march or a clock simply leaves those slots off;
// - override `StepMarch` and `StepTimeLimit` for the slots it runs that the base cannot, and
//   the hooks below for what its kills, deaths and HP changes mean;
// - spawn its enemies with `TakeEnemy()` (targets of other kinds after
//   `cards().SetDestructionOn()`) and set them up; an enemy that attacks the leader starts with
//   `StartEnemyAttack`;
// - end the fight with `StopBattleRoutines()` and its closing steps in the main slot; log with
//   `LogPlayData(keys)`;
// - draw it with a component implementing IBattleView: BattleCardActor, BattleEffectLayer and
//   UI_SkillCutin are the stage field's parts to reuse (StageBattleField shows how).
class BattleManager : public IRulesBattle, public IBattleCommands {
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

  StageBattleSettings settings;
  BattleMode mode;
  SkillBarModel skillPanel;
  LeaderSkillBarModel leaderSkillPanel;
  Report report;

  bool isGaming = false;
  float stopInputTime = 0;
  float resumeActionTime = 0;
  float resumeMoveTime = 0;
  float resumeSkillTime = 0;
  float moveSpeed = 20;
  float attackDelay = 0.8f;
  std::array<std::array<float, 2>, 9> arrayPosNow{};

  BattleManager();
  ~BattleManager() override;
  BattleManager(const BattleManager&) = delete;
  BattleManager& operator=(const BattleManager&) = delete;

  void SetView(IBattleView* view) { view_ = view; }
  // The source of the rules' draws; not owned.
  void SetRandom(engine::Random::Source& source) { random_ = &source; }
  engine::Random::Source& random() const { return *random_; }
  // Installs this battle where the stat rules find the running one and as the scene's battle
  // commands (the top bar's automatic play, the watchdog's stop).
  virtual void Install();
  virtual void Uninstall();
  // The battle installed last and still running its scene, or null: what the bottom bar's
  // skill bars draw and forward taps to.
  static BattleManager* nowBattle() { return nowBattle_; }

  // One frame of game time.
  void Step(float deltaTime);
  double now() const { return now_; }
  // Puts the battle's clock on the game clock of the scene it runs in.
  void SetClock(double now) { now_ = now; }
  int64_t frame() const { return frame_; }

  // The status mark over a card, shown for kStatusMarkTime.
  static constexpr float kStatusMarkTime = 2;
  void SetBuffAni(BattleCard& card, E_StatusEffect kind);
  // The mark a hero's buff skill shows over the leader: three skills have one.
  static E_StatusEffect BuffMarkOf(int skillIdx);

  bool isAutoBattle() const;
  void SetAutoBattle(bool isOn) override;
  void OnClickLeaderSkill(const std::shared_ptr<DatabaseSkill::LeaderSkillData>& skill);
  // Stops the fight's routines (the connection watchdog does this while it asks); the main
  // slot keeps running so the caller's closing steps can follow.
  void StopBattleRoutines() override;
  // The fight begins: the march, the leader's attack and the hero skills run from now, the
  // leader's skills too under auto battle.
  void StartFightRoutines();
  void ResetAllSkill();

  // Range questions over the field.
  BattleCard* FindLastEnemy();
  bool EnemyInRange(float myRange) const;
  float GetNowEnemyFirstPosX() const;
  std::vector<BattleCard*> FindEnemiesInAttackRange(float xPos);
  BattleCard* GetCardObjectByInfo(const std::shared_ptr<DatabaseSkill::SkillData>& skill);
  float GetRange(float cardPosNum) const { return mode.GetRange(cardPosNum); }
  void SetPosition(int count) { arrayPosNow = PartyPositions(count); }
  // Where a party of this many heroes stands: the leader first, then each hero in troop order.
  std::array<std::array<float, 2>, 9> PartyPositions(int count) const;
  void SetMoveDelay(float time);
  void SetActionDelay(float time);
  static float ConverToMoveSpeed(float stat);
  static float ConverToAttackSpeed(float stat);

  // Cut-ins (when the player has them on) and the extra skill directions.
  void ShowCutin(const BattleCard& card, E_Leader type, int order, const std::string& title = "");
  void ShowCutinByFollower(const BattleCard& card);
  void ShowCutinEnemy(const BattleCard& card);
  void StopCutin();
  void DoExtraDirection(E_Effect type, const std::shared_ptr<DatabaseSkill::SkillData>& skill);
  const std::vector<std::unique_ptr<SkillProjectile>>& projectiles() const { return projectiles_; }

  // A hit on a card, as the card actors take it.
  void GetDamageNow(BattleCard& target, ActionData& data);

  CardManager& cards() { return cards_; }
  BattleCard* leaderCard() { return leader().active ? &leader() : nullptr; }
  BattleCard* campCard() { return camp().active ? &camp() : nullptr; }
  BattleCard* enemyBossCard() { return boss_; }
  const std::vector<BattleCard*>& enemyCards() const { return cards_.enemyCards; }
  const std::vector<BattleCard*>& myFollowerCard() const { return cards_.followerCards; }

  // IRulesBattle
  void RefreshStatus() override;
  void RefreshLeaderSkillPanel() override;
  void RefreshBossIconLock() override {}

 protected:
  // Owners of delayed steps that are not cards.
  static constexpr int kMainSlot = 1;   // the main sequence: start, boss start, clear, game over
  static constexpr int kStageSlot = 2;  // steps of this fight: unlocks, restarts, next stage
  static constexpr int kDisplay = 3;    // the dialogs' count-downs
  static constexpr int kLeaderSkill = 4;
  static constexpr int kDirection = 5;  // extra skill directions: a stopped battle lets them end
  static constexpr int kRanking = 6;    // the wait for the back end's stage rank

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

  // ---- Hooks of the modes --------------------------------------------------------------------
  // Whether the frame step answers the skill-reset key; the naval mini-game does not.
  virtual bool ListensForSkillResetKey() const { return true; }
  // The march and the time-limit slots; a mode that runs them steps them here.
  virtual void StepMarch(float /*deltaTime*/) {}
  virtual void StepTimeLimit() {}
  // An enemy's HP changed while in play: the mode decides whether it dies. By default only the
  // destruction and attribute-stone targets die at zero.
  virtual void OnEnemyHpChanged(BattleCard& card);
  // A normal enemy's kill, reported once per life (quests are counted already).
  virtual void OnNormalEnemyKilled(BattleCard& /*card*/) {}
  // A dead enemy leaves the field (also the enemies left when a fight is won).
  virtual void OnEnemyExhausted(BattleCard& /*card*/) {}
  // A boss (or tier boss) died.
  virtual void OnBossDead(BattleCard& /*card*/) {}
  // The camp's HP changed; by default it never falls.
  virtual void OnCampHpChanged() {}
  // The leader died.
  virtual void OnLeaderDead() {}

  // ---- Shared steps ---------------------------------------------------------------------------
  float nowF() const { return static_cast<float>(now_); }
  IBattleView& view();
  UserInfo& record();
  float timeMultiplier() const;
  float timeScale() const;
  static StatusManager* Status();
  static float Buff(E_Status status);
  static float Buff(E_CalculatedStatus status);
  // The leader's and the bosses' melee land this long after the swing starts.
  static float MeleeDelay();
  void At(float delay, int owner, BattleSchedule::Action action);
  // Ends whatever the main slot holds and starts this step there after the delay.
  void StartBattleCoroutine(float delay, BattleSchedule::Action step);
  void ReportQuest(E_Quest kind, int value);
  // Completes the mode's play-data record with the player's keys and sends it.
  void LogPlayData(nlohmann::ordered_json data);

  BattleCard& leader() { return cards_.leaderObject(); }
  BattleCard& camp() { return cards_.campObject(); }
  const BattleCard& leader() const { return cards_.leaderObject(); }
  const BattleCard& camp() const { return cards_.campObject(); }
  // The party of the current troop, placed; the skill bars refilled.
  void SpawnMyCards();
  void InitLeader();
  BattleCard* TakeEnemy();
  BattleCard* CardById(int id);
  void ReturnCard(BattleCard& card);
  void ReturnEnemyCards();
  void ReturnMyCards();
  void ReturnAllCards();
  int CardOwner(const BattleCard& card) const { return 1000 + card.id * 2; }
  int AttackOwner(const BattleCard& card) const { return 1001 + card.id * 2; }
  void SetUnbeatable(BattleCard& card, float seconds);
  void StartEnemyAttack(BattleCard& card);
  void EnemyAttackTick(BattleCard& card);
  void ChangeEnemyHp(BattleCard& card, const BigInteger& amount);
  void ChangeCampHp(const BigInteger& amount);
  void EnemyDead(BattleCard& card);
  void ExhaustEnemy(BattleCard& card);
  void LeaderGetDamage(ActionData& data);
  void LeaderDead();
  bool LeaderRecoverHp(const BigInteger& value);

  // The party's actions.
  void StepLeaderAttack();
  void StepHeroSkill();
  void StepLeaderSkill();
  void LeaderSwing();
  void UseSkill(BattleCard& follower);
  void UseSpecialSkillNow(BattleCard& follower);
  void AreaSkill(BattleCard& follower, std::shared_ptr<DatabaseSkill::SkillData> skill);
  void AreaSkillStrike(int followerId, std::shared_ptr<DatabaseSkill::SkillData> skill,
                       std::vector<int> targetIds, E_Critical critical, int left);
  void ProjectileSkill(BattleCard& follower, std::shared_ptr<DatabaseSkill::SkillData> skill);
  void FireProjectile(int followerId, const std::shared_ptr<DatabaseSkill::SkillData>& skill);
  void StepProjectiles(float deltaTime);
  // A skill's own effect at its place, and its extra direction when it has one.
  void ShowSkillEffect(const std::shared_ptr<DatabaseSkill::SkillData>& skill);
  void SpawnSkillEffect(E_Effect kind, float x, float y, float life, bool onGround,
                        float scale = 1);
  // The boss's entrance: the burst under it and its card picture, at these scales.
  static constexpr float kBossEntranceTime = 0.85f;
  static constexpr float kBossClearTime = 2;
  void ShowBossEntrance(const BattleCard& boss, float enterScale, float cardScale);
  // The fallen boss's card picture where it fell, at twice its size.
  void ShowBossClear(const BattleCard& boss);
  bool CutinsOn() const;
  void UseLeaderSkillNow(const std::shared_ptr<DatabaseSkill::LeaderSkillData>& skill);
  void LeaderAttackSkillStrike(std::shared_ptr<DatabaseSkill::LeaderSkillData> skill,
                               E_Critical critical, int left);
  void Hit(BattleCard& attacker, BattleCard& target, E_Attack type, E_Critical critical,
           const std::shared_ptr<DatabaseSkill::SkillData>& skill,
           const std::shared_ptr<DatabaseSkill::LeaderSkillData>& leaderSkill, int level);

  IBattleView* view_ = nullptr;
  double now_ = 0;
  int64_t frame_ = 0;
  BattleSchedule schedule_;
  Routines routines_;
  CardManager cards_;
  LeaderInfo leaderInfo_;
  BattleCard* boss_ = nullptr;
  std::mt19937 cosmetic_{12345};
  engine::Random::Source* random_ = &engine::Random::Engine();
  std::vector<std::unique_ptr<SkillProjectile>> projectiles_;

 private:
  bool installed_ = false;
  bool ownAutoBattle_ = false;
  static inline BattleManager* nowBattle_ = nullptr;
};
