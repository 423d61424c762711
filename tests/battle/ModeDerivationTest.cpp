/*
 * Runs the shared battle rules outside the stage mode, and hero projectiles inside it.
 * OneTargetMode derives from BattleManager with a single enemy and its own clock, and its
 * overrides record which hooks the base calls. The views Shown and SkillHits, attached with
 * SetView, count what the rules ask to show. The tests step the battle and then compare those
 * counters with the state of the battle.
 */
#include <gtest/gtest.h>

#include "app/SystemManager.h"
#include "battle/BattleFixture.h"
#include "battle/rules/shared/BattleManager.h"
#include "data/DatabaseSkill/SkillData.h"
#include "engine/GameObject.h"
#include "player/StatusManager.h"

namespace {

// A mode with no waves, no camp and a clock of its own: one enemy that stands still.
class OneTargetMode : public BattleManager {
 public:
  int killed = 0;
  int exhausted = 0;
  int leaderDeaths = 0;
  float clockEnd = 0;
  bool timedOut = false;

  // Sets up the party and one enemy, then switches on just the leader's attack and the time limit.
  // The enemy is Reset to its type first and given its place and health after that. The clock end
  // is taken from the battle's own time, five seconds from now.
  void Start(const BigInteger& hp) {
    SpawnMyCards();
    BattleCard* enemy = TakeEnemy();
    enemy->Reset(E_Card::normalEnemy);
    enemy->x = 0.5f;
    enemy->maxHp = enemy->nowHp = hp;
    isGaming = true;
    routines_.leaderAttack = true;
    routines_.time = true;
    clockEnd = nowF() + 5;
  }

 protected:
  // Does nothing until the battle's time reaches clockEnd. It then clears its own routine flag and
  // stops the other routines, which also ends isGaming, as the clock test checks.
  void StepTimeLimit() override {
    if (nowF() < clockEnd) return;
    routines_.time = false;
    timedOut = true;
    StopBattleRoutines();
  }
  // The mode itself decides when an enemy is dead. Passing the card to EnemyDead is what leads to
  // the kill hooks below and to the count in the report.
  void OnEnemyHpChanged(BattleCard& card) override {
    if (card.nowHp <= BigInteger(0)) EnemyDead(card);
  }
  void OnNormalEnemyKilled(BattleCard&) override { ++killed; }
  void OnEnemyExhausted(BattleCard&) override { ++exhausted; }
  void OnLeaderDead() override { ++leaderDeaths; }
};

// Counts what the rules ask to show.
struct Shown : IBattleView {
  int hitEffects = 0;
  int skillEffects = 0;
  int moving = 0;
  // Keeps the entry numbers in the order they were asked for, so a test can check the sequence as
  // well as the count.
  std::vector<int> cutins;
  int stops = 0;
  int cutSounds = 0;
  void Cutin(int entry, const BattleCard&, int, const std::string&) override {
    cutins.push_back(entry);
  }
  void StopCutin() override { ++stops; }
  void Sound(const std::string& name) override {
    if (name == "Effect_CutScene") ++cutSounds;
  }
  // Sorts effects by the number of their kind: 1001 to 1009 count as hits and anything above 3000
  // as a skill effect. Moving effects are counted separately, on top of either group.
  void Effect(const EffectRequest& effect) override {
    const int kind = static_cast<int>(effect.kind);
    if (kind > 1000 && kind < 1010) ++hitEffects;
    if (kind > 3000) ++skillEffects;
    if (effect.moves) ++moving;
  }
};

class ModeDerivationTest : public test::BattleFixture {};

TEST_F(ModeDerivationTest, AModeWithoutWavesUsesTheBasesPartyAttacksAndKillReports) {
  battle.Uninstall();
  OneTargetMode mode;
  Shown shown;
  mode.SetView(&shown);
  mode.Start(BigInteger(1));
  // One point of health means the first damaging hit kills. The loop ends with that kill, or after
  // 120 steps if none comes.
  for (int k = 0; k < 120 && mode.killed == 0; ++k) mode.Step(kStep);
  EXPECT_EQ(mode.killed, 1);
  EXPECT_EQ(mode.exhausted, 1);
  EXPECT_EQ(mode.report.kills, 1);
  EXPECT_GE(shown.hitEffects, 1);
  // The dead enemy's card may stay on the field for a while after the kill, so more steps run
  // before the list is expected to be empty.
  for (int k = 0; k < 70; ++k) mode.Step(kStep);
  EXPECT_TRUE(mode.enemyCards().empty());
}

TEST_F(ModeDerivationTest, TheModesOwnClockEndsItsFightAndStopsTheRoutines) {
  battle.Uninstall();
  OneTargetMode mode;
  // Health of 10^18 is far more than the leader can remove in five seconds, so the fight can only
  // end by the clock and killed stays 0.
  mode.Start(BigInteger::Parse("1000000000000000000"));
  for (int k = 0; k < 6 * 60; ++k) mode.Step(kStep);
  EXPECT_TRUE(mode.timedOut);
  EXPECT_FALSE(mode.isGaming);
  EXPECT_EQ(mode.killed, 0);
}

TEST_F(ModeDerivationTest, ExtraDirectionsPlaceTheirEffectsOnTheBattlesClockEvenWhenStopped) {
  battle.Uninstall();
  struct Case {
    E_Effect kind;
    int effects;
    int moving;
  };
  // Expected results per kind: skill_red1 shows one effect that stays in place, skill_blue4 three
  // that move, and skill_green11 twenty that stay in place.
  for (const Case& c : {Case{E_Effect::skill_red1, 1, 0}, Case{E_Effect::skill_blue4, 3, 3},
                        Case{E_Effect::skill_green11, 20, 0}}) {
    OneTargetMode mode;
    Shown shown;
    mode.SetView(&shown);
    auto row = std::make_shared<DatabaseSkill::SkillData>();
    row->effect_number = static_cast<int>(c.kind);
    mode.DoExtraDirection(c.kind, row);
    // The routines are stopped right after the direction is requested and before any step, so
    // effects due later must still arrive during the 60 steps that follow.
    mode.StopBattleRoutines();
    for (int k = 0; k < 60; ++k) mode.Step(kStep);
    EXPECT_EQ(shown.skillEffects, c.effects) << static_cast<int>(c.kind);
    EXPECT_EQ(shown.moving, c.moving) << static_cast<int>(c.kind);
  }
}

TEST_F(ModeDerivationTest, CutinsFollowTheSettingAndOnlyTheOwnSideStopsTheOthers) {
  battle.Uninstall();
  auto* system = engine::GameObject::Create("System")->AddComponent<SystemManager>();
  OneTargetMode mode;
  Shown shown;
  mode.SetView(&shown);
  BattleCard card;
  // With the setting off, neither the cutin nor its sound may be requested.
  system->isCutinOn = false;
  mode.ShowCutinByFollower(card);
  EXPECT_TRUE(shown.cutins.empty());
  EXPECT_EQ(shown.cutSounds, 0);
  system->isCutinOn = true;
  mode.ShowCutin(card, E_Leader::cao, 1);
  mode.ShowCutinEnemy(card);
  // Two cutins have been shown but only one stop was requested: the enemy's cutin does not stop
  // the one already showing. The follower's cutin below brings the count to 2.
  EXPECT_EQ(shown.stops, 1);
  mode.ShowCutinByFollower(card);
  EXPECT_EQ(shown.stops, 2);
  EXPECT_EQ(shown.cutins, (std::vector<int>{1, 4, 3}));
  EXPECT_EQ(shown.cutSounds, 3);
}

}  // namespace

namespace {

// Counts hero-skill hits on the stage.
struct SkillHits : IBattleView {
  int hits = 0;
  int rolled = 0;  // hero-skill hits that came out critical or fatal
  // Other attacks, such as the leader's, are ignored, so both counters speak of hero skills alone.
  void CardHit(const BattleCard&, const BigInteger&, E_Attack type, E_Critical critical) override {
    if (type != E_Attack::followerSkill) return;
    ++hits;
    if (critical != E_Critical::normal) ++rolled;
  }
};

class ProjectileStageTest : public test::BattleFixture {};

TEST_F(ProjectileStageTest, AHerosProjectilesFlyFromItsPlaceAndStrikeTheWave) {
  // Card 11 is added to the inventory and then placed in the troop, both before Begin, so that it
  // takes the field with the party.
  record().inventory.cards.emplace_back(11, 1, 0);
  record().inventory.GetNowTroop().slots[1] = 11;
  SkillHits shown;
  battle.SetView(&shown);
  battle.Begin();
  auto flying = [&] {
    for (const auto& shot : battle.projectiles())
      if (shot->active) return true;
    return false;
  };
  ASSERT_TRUE(RunUntil(flying, 120));
  // Hits so far may come from other heroes' skills, so the volley is judged by the increase from
  // here until no shot is active.
  const int before = shown.hits;
  ASSERT_TRUE(RunUntil([&] { return !flying(); }, 3));
  EXPECT_GE(shown.hits, before + 1);
  // The volley struck at least once; a shot whose targets had fallen strikes nothing.
  int struck = 0;
  // Shots stay in the list after they become inactive, so their collision counts can still be
  // read.
  for (const auto& shot : battle.projectiles()) struck += shot->collidedCount;
  EXPECT_GE(struck, 1);
  // The view is local to the test while the battle belongs to the fixture, so it is detached
  // before it goes out of scope.
  battle.SetView(nullptr);
}

TEST_F(ProjectileStageTest, AProjectileHitIsNeverCriticalNorFatalWhateverTheRates) {
  // The projectile hero alone: the other heroes' skills may roll.
  record().inventory.cards.emplace_back(11, 1, 0);
  // Zero leaves the first slot empty.
  record().inventory.GetNowTroop().slots[0] = 0;
  record().inventory.GetNowTroop().slots[1] = 11;
  SkillHits shown;
  battle.SetView(&shown);
  battle.Begin();
  StatusManager* status = StatusManager::Instance();
  // Every roll would come out fatal; re-set each frame against any recomputation.
  auto certain = [&] {
    status->buffList[static_cast<size_t>(E_Status::criticalRateIncrease)] = 1;
    status->buffList[static_cast<size_t>(E_Status::fatalRateIncrease)] = 1;
    // Three hits are awaited, so that the zero below is not reached merely because nothing struck.
    return shown.hits >= 3;
  };
  ASSERT_TRUE(RunUntil(certain, 240));
  EXPECT_EQ(shown.rolled, 0);
  battle.SetView(nullptr);
}

}  // namespace
