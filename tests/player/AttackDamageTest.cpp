// The damage of the party's hits: attribute advantage, skill coefficients, critical and fatal
// strikes, the attribute term, and the card records the battle passes around.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/views/shared/BaseCardObject.h"
#include "data/DatabaseSkill/SkillData.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/DatabaseStage/RaidData.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "player/ActionData.h"
#include "player/RulesFixture.h"

namespace {

using S = E_Status;
using A = E_Attribute;

// Base attack power is 1000 throughout, so an expected value shows its factor directly: -1500
// means 1.5 times. Values are negative because a hit is recorded as a change of the target's
// health.
class AttackDamageTest : public test::RulesFixture {
 protected:
  void SetUp() override {
    BuildManagers();
    engine::GameObject* cards = engine::GameObject::Create("Cards");
    actor = cards->AddComponent<BaseCardObject>();
    target = cards->AddComponent<BaseCardObject>();
    status->nowAttackPowerReal = BigInteger(1000);
  }

  // Kept stats as the battle would read them after an update.
  void Keep(std::initializer_list<std::pair<S, float>> values) {
    for (auto [stat, value] : values) status->SetBuffValue(stat, value);
    status->UpdateCalulatedStatus();
    // Set again after the update, so that whatever the update works out for attack power cannot
    // shift the expected numbers.
    status->nowAttackPowerReal = BigInteger(1000);
  }

  // Builds an action from the two cards and the fixture's level and skill fields, then returns the
  // health change that CalculateMyAttackDamage stores in it.
  BigInteger Hit(A acting, A targetAttribute, E_Critical critical,
                 E_Attack attack = E_Attack::normal) {
    actor->baseData.attribute = acting;
    target->baseData.attribute = targetAttribute;
    ActionData action;
    action.actionCard = actor;
    action.targetCard = target;
    action.attackType = attack;
    action.criticalType = critical;
    action.level = level;
    action.skillData = skill;
    action.leaderSkillData = leaderSkill;
    status->CalculateMyAttackDamage(action);
    return action.targetChangedHealthPowerValue;
  }

  BaseCardObject* actor = nullptr;
  BaseCardObject* target = nullptr;
  // Plain hits leave the level at 0 and both skills null; a skill test must fill these before it
  // calls Hit.
  int level = 0;
  std::shared_ptr<DatabaseSkill::SkillData> skill;
  std::shared_ptr<DatabaseSkill::LeaderSkillData> leaderSkill;
};

// Walks all 16 pairs. The losing side of a pair, such as green on red, gets none rather than a
// value for a disadvantage.
TEST_F(AttackDamageTest, RedBeatsGreenBlueBeatsRedGreenBeatsBlue) {
  const A all[] = {A::none, A::red, A::blue, A::green};
  for (A acting : all) {
    for (A t : all) {
      bool upper = (acting == A::red && t == A::green) || (acting == A::blue && t == A::red) ||
                   (acting == A::green && t == A::blue);
      EXPECT_EQ(status->GetAttributeAdvantage(acting, t),
                upper ? E_Advantage::upper : E_Advantage::none)
          << static_cast<int>(acting) << " on " << static_cast<int>(t);
    }
  }
}

TEST_F(AttackDamageTest, WeaknessDamageOnlyAgainstTheWeakerAttribute) {
  // The weakness value is the factor itself, not an addition to 1: 1000 x 1.5 = 1500. Blue has no
  // advantage over green, so the second hit stays at 1000.
  Keep({{S::weaknessDamageIncrease, 1.5f}, {S::jiIncrease, 1}});
  EXPECT_EQ(Hit(A::red, A::green, E_Critical::normal), BigInteger(-1500));
  EXPECT_EQ(Hit(A::blue, A::green, E_Critical::normal), BigInteger(-1000));
}

TEST_F(AttackDamageTest, CriticalKindsMultiplyTheirFactors) {
  Keep({{S::fatalDamageIncrease, 1},        // x2
        {S::criticalDamageIncrease, 0.5f},  // x1.5
        {S::normalAttackDamageIncrease, 0.25f},
        {S::normalAttackDamageMultiplier, 1}});  // x1.25
  // The factors stack. A normal hit is 1000 x 1.25 = 1250, a critical one 1250 x 1.5 = 1875, and a
  // fatal one keeps the critical factor and doubles it to 3750.
  EXPECT_EQ(Hit(A::none, A::none, E_Critical::normal), BigInteger(-1250));
  EXPECT_EQ(Hit(A::none, A::none, E_Critical::critical), BigInteger(-1875));
  EXPECT_EQ(Hit(A::none, A::none, E_Critical::fatal), BigInteger(-3750));
}

TEST_F(AttackDamageTest, TheActingCardsAttributeAddsItsDamageTerm) {
  // The term is 1 + increase x multiplier, chosen by the acting card's attribute: red uses fire, 1
  // + 0.5 x 1 = 1.5; blue uses water, 1 + 0.25 x 2 = 1.5; green uses nature, 1 + 1 x 1 = 2. A card
  // without an attribute gets none of them.
  Keep({{S::attackDamageIncreaseFire, 0.5f},
        {S::attackDamageMultiplierFire, 1},
        {S::attackDamageIncreaseWater, 0.25f},
        {S::attackDamageMultiplierWater, 2},
        {S::attackDamageIncreaseNature, 1},
        {S::attackDamageMultiplierNature, 1}});
  EXPECT_EQ(Hit(A::red, A::none, E_Critical::normal), BigInteger(-1500));
  EXPECT_EQ(Hit(A::blue, A::none, E_Critical::normal), BigInteger(-1500));
  EXPECT_EQ(Hit(A::green, A::none, E_Critical::normal), BigInteger(-2000));
  EXPECT_EQ(Hit(A::none, A::none, E_Critical::normal), BigInteger(-1000));
}

TEST_F(AttackDamageTest, SkillHitsCountTheirLevelSteps) {
  // The coefficient grows by one step per level: 2 + 0.5 x 4 = 4 for the follower skill and 3 +
  // 0.25 x 4 = 4 for the leader skill.
  skill = std::make_shared<DatabaseSkill::SkillData>(
      DatabaseSkill::SkillData{.skill_coefficient = 2, .levelup_coefficient = 0.5f});
  // The leader skill's damage comes from the first element of each array; the 9s would give a far
  // larger hit if the second were read.
  leaderSkill = std::make_shared<DatabaseSkill::LeaderSkillData>(DatabaseSkill::LeaderSkillData{
      .skill_coefficient = {3, 9}, .levelup_coefficient = {0.25f, 9}});
  level = 4;
  EXPECT_EQ(Hit(A::none, A::none, E_Critical::normal, E_Attack::followerSkill), BigInteger(-4000));
  EXPECT_EQ(Hit(A::none, A::none, E_Critical::normal, E_Attack::leaderSkill), BigInteger(-4000));
  // A rateAttack ignores both skills although they are still set.
  EXPECT_EQ(Hit(A::none, A::none, E_Critical::normal, E_Attack::rateAttack), BigInteger(-1000));
}

TEST_F(AttackDamageTest, TheSameSeedRollsTheSameHits) {
  Keep({{S::criticalRateIncrease, 0.5f}, {S::criticalDamageIncrease, 1}});
  auto rolls = [&] {
    // Seeding inside the lambda makes each run start from the same state, so both the order of the
    // rolls and their damage must match.
    engine::Random::Seed(777);
    std::vector<std::pair<E_Critical, BigInteger>> hits;
    for (int i = 0; i < 200; ++i) {
      E_Critical critical = status->RollCritical();
      hits.emplace_back(critical, Hit(A::none, A::none, critical));
    }
    return hits;
  };
  auto first = rolls();
  EXPECT_EQ(first, rolls());
  int criticals = 0;
  for (const auto& [critical, damage] : first) {
    ASSERT_NE(critical, E_Critical::fatal);  // below a critical rate of 1 no hit is fatal
    criticals += critical == E_Critical::critical;
    EXPECT_EQ(damage, BigInteger(critical == E_Critical::critical ? -2000 : -1000));
  }
  // At a rate of 0.5, about 100 of the 200 rolls should be critical. The bounds are wide, and the
  // fixed seed keeps the count the same from run to run.
  EXPECT_GT(criticals, 60);
  EXPECT_LT(criticals, 140);
}

TEST_F(AttackDamageTest, FatalHitsNeedAFullCriticalRate) {
  engine::Random::Seed(5);
  // A fatal rate of 1 has no effect while the critical rate is 0.
  Keep({{S::criticalRateIncrease, 0}, {S::fatalRateIncrease, 1}});
  for (int i = 0; i < 50; ++i) EXPECT_EQ(status->RollCritical(), E_Critical::normal);
  Keep({{S::criticalRateIncrease, 1}, {S::fatalRateIncrease, 0}});
  for (int i = 0; i < 50; ++i) EXPECT_EQ(status->RollCritical(), E_Critical::critical);
  // With the critical rate above 1 no roll is normal, and the fatal rate splits the hits between
  // critical and fatal. The set must hold exactly these two kinds.
  Keep({{S::criticalRateIncrease, 1.2f}, {S::fatalRateIncrease, 0.5f}});
  std::set<E_Critical> seen;
  for (int i = 0; i < 100; ++i) seen.insert(status->RollCritical());
  EXPECT_EQ(seen, (std::set<E_Critical>{E_Critical::critical, E_Critical::fatal}));
}

// Both card pointers stay unset here, so the calculation has to work without them; the weakness
// factor of 1.5 is then left out and the hit stays at 1000.
TEST_F(AttackDamageTest, AnActionWithoutCardsHasNoAdvantage) {
  Keep({{S::weaknessDamageIncrease, 1.5f}, {S::jiIncrease, 1}});
  ActionData action;
  action.criticalType = E_Critical::normal;
  status->CalculateMyAttackDamage(action);
  EXPECT_EQ(action.advantage(), E_Advantage::none);
  EXPECT_EQ(action.targetChangedHealthPowerValue, BigInteger(-1000));
}

TEST(CardBaseDataTest, LeaderNationsFollowTheIdRanges) {
  EXPECT_EQ(CardBaseData::LeaderNationality(150), E_Nationality::chok);
  EXPECT_EQ(CardBaseData::LeaderNationality(250), E_Nationality::we);
  // 399 and 400 pin the upper edge of the last leader range; from there the nation is etc.
  EXPECT_EQ(CardBaseData::LeaderNationality(399), E_Nationality::oh);
  EXPECT_EQ(CardBaseData::LeaderNationality(400), E_Nationality::etc);
  CardBaseData leader(DatabaseUser::LeaderData{
      .idx = 250, .grade = 3, .attribute = 2, .character_img_name = "lead"});
  EXPECT_EQ(leader.cardType, E_Card::myLeader);
  EXPECT_EQ(leader.grade, E_Grade::specialRare);
  EXPECT_EQ(leader.nationality, E_Nationality::we);
  EXPECT_EQ(leader.attribute, E_Attribute::blue);
  // A leader counts as a boss even though its card type is myLeader.
  EXPECT_TRUE(leader.isBoss());
}

TEST(CardBaseDataTest, EnemiesTakeTheirRoleAndGradeFromTheirRank) {
  test::Harness harness;
  // The rank decides, not the table's grade: rank 1 gives E_Grade::enemy despite the 5. With one
  // picture named, the pick can only be "a".
  CardBaseData wave(
      DatabaseStage::EnemyData{.idx = 7, .rank = 1, .grade = 5, .character_img1_name = "a"});
  EXPECT_EQ(wave.cardType, E_Card::normalEnemy);
  EXPECT_EQ(wave.grade, E_Grade::enemy);
  EXPECT_FALSE(wave.isBoss());
  EXPECT_EQ(wave.character_img_name, "a");
  CardBaseData boss(DatabaseStage::EnemyData{.idx = 8, .rank = 2});
  EXPECT_EQ(boss.cardType, E_Card::bossEnemy);
  EXPECT_EQ(boss.grade, E_Grade::boss);
  // Raid data is given no rank here and still makes a boss card.
  CardBaseData raid(DatabaseStage::RaidData{.idx = 3, .attribute = 3});
  EXPECT_EQ(raid.cardType, E_Card::bossEnemy);
  EXPECT_EQ(raid.nationality, E_Nationality::etc);
}

TEST(CardBaseDataTest, EnemyPicturesSkipBlankNames) {
  test::Harness harness;
  std::set<std::string> seen;
  // A name of a single space counts as blank. Comparing the whole set also shows that both
  // remaining names get picked, not just the first.
  for (int i = 0; i < 100; ++i) seen.insert(CardBaseData::PickEnemyPicture("a", " ", "c"));
  EXPECT_EQ(seen, (std::set<std::string>{"a", "c"}));
  seen.clear();
  for (int i = 0; i < 100; ++i) seen.insert(CardBaseData::PickEnemyPicture("a", "b", "c"));
  // With three usable names, 100 picks must bring up each of them.
  EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
