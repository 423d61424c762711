// The stat formulas over one fixture record in which every source gives a distinct value for
// each stat it serves. All numbers are sums of powers of two, so single-precision arithmetic is
// exact and the expected values can be written out.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/Clock.h"
#include "support/RecordedRuleCalls.h"
#include "player/RulesFixture.h"

namespace {

using S = E_Status;
using C = E_CalculatedStatus;

// Fixture that fills one player record and its tables with a contribution from each stat source.
// The Add methods choose amounts whose origin can be recognised in a result, and add decoys with
// large values such as 8, 16 or 64 that would spoil a sum if they were counted. SetUp does not
// call UpdateStatus, so the kept stats stay at zero until a test asks for them.
class StatusFormulaTest : public test::RulesFixture {
 protected:
  void SetUp() override {
    BuildManagers();
    // The clock is fixed before AddBuffs reads the current time. A buff that ends exactly now can
    // be tested only if time stands still between setup and the check.
    engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} +
                       std::chrono::hours{10});
    AddDefaults();
    AddTierAndLeader();
    AddEquipment();
    AddTreasures();
    AddTraining();
    AddCards();
    AddStamps();
    AddCollections();
    AddBuffs();
  }

  // Defaults: 1 for the multipliers, other values where the formula reads D, and 8 where it
  // must not (proving D is ignored there).
  void AddDefaults() {
    // One status row for each of the 34 stats, added in order, so stat v sits at list position v -
    // 1. The missing-row test relies on that position.
    for (int v = 1; v <= 34; ++v) {
      // Stats that fall through to the default case keep 8. Critical rate, for example, must come
      // out as 0.5 from training alone; adding this row's value would give 8.5.
      float d = 8;
      switch (static_cast<S>(v)) {
        case S::attackDamageMultiplier:
        case S::healthPowerMultiplier:
        case S::moveSpeedMultiplier:
        case S::attackSpeedMultiplier:
        case S::expGainMultiplier:
        case S::goldGainMultiplier:
        case S::weaknessDamageIncrease:
        case S::moveSpeedIncrease:
        case S::expGainIncrease:
        case S::goldGainIncrease:
          d = 1;
          break;
        case S::attackDamageIncrease:
          d = 10;
          break;
        case S::healthPowerIncrease:
          d = 100;
          break;
        case S::criticalDamageIncrease:
          d = 0.5f;
          break;
        case S::fatalDamageIncrease:
          d = 0.25f;
          break;
        case S::attackSpeedIncrease:
          d = 2;
          break;
        default:
          break;
      }
      Add(Database::StatusData{.idx = v, .default_value = d});
    }
  }

  void AddTierAndLeader() {
    record().user.userTier = 3;
    // value1 is the tier's attack multiplier and value2 its health multiplier. The three leader
    // indexes differ, so picking the wrong one would find no leader row.
    Add(DatabaseUser::UserTierData{.idx = 3,
                                   .leader1_idx = 101,
                                   .leader2_idx = 201,
                                   .leader3_idx = 301,
                                   .value1 = 1.5f,
                                   .value2 = 1.25f});
    Add(DatabaseUser::LeaderData{.idx = 301, .attribute = 1, .skill1_idx = 301, .skill5_idx = 305});
    // The active skill names stat 16 too; only the buff passive counts.
    Add(DatabaseSkill::LeaderSkillData{.idx = 301,
                                       .type = 2,
                                       .buff_idx = {16},
                                       .skill_coefficient = {4},
                                       .levelup_coefficient = {4}});
    // Type 1 marks the passive that counts. Each buff_idx entry pairs with the coefficients at the
    // same position, and the value is the coefficient plus the level-up amount times the level. At
    // level 2, stat 12 gets 0.25 + 2 x 0.125 = 0.5 and stat 14 gets 0.5 + 2 x 0.25 = 1.
    Add(DatabaseSkill::LeaderSkillData{.idx = 305,
                                       .type = 1,
                                       .buff_idx = {12, 14},
                                       .skill_coefficient = {0.25f, 0.5f},
                                       .levelup_coefficient = {0.125f, 0.25f}});
    record().inventory.GetNowTroop().leader = 2;  // sun: leader3_idx
    // Skill levels are counted from zero, so entry 4 belongs to skill5_idx.
    record().training.leaderSkillLevels[4] = 2;
  }

  void AddEquipment() {
    auto& inv = record().inventory;
    // Row for weapon 201, which is owned but not equipped. Its own_stat values count, while its
    // equip_stat values must not: adding the 1 here would lift the attack multiplier from 2 to 3.
    Add(DatabaseEquipment::WeaponLevelData{.idx = 1,
                                           .rank = 1,
                                           .level = 2,
                                           .own_stat1_value = 0.25f,
                                           .own_stat2_value = 0.5f,
                                           .own_stat3_value = 0.125f,
                                           .equip_stat1_value = 1,
                                           .equip_stat2_value = 2,
                                           .equip_stat3_value = 4});
    // Row for weapon 202, owned and equipped, so both groups of stats count. The attack multiplier
    // is 1 + (0.25 + 0.5) owned + 0.25 equipped = 2.
    Add(DatabaseEquipment::WeaponLevelData{.idx = 2,
                                           .rank = 2,
                                           .level = 1,
                                           .own_stat1_value = 0.5f,
                                           .own_stat2_value = 0.25f,
                                           .own_stat3_value = 0.25f,
                                           .equip_stat1_value = 0.25f,
                                           .equip_stat2_value = 0.5f,
                                           .equip_stat3_value = 0.125f});
    // A level 0 weapon is not owned, and its 8 would show at once in the attack multiplier of 2.
    Add(DatabaseEquipment::WeaponLevelData{.idx = 3, .rank = 3, .level = 0, .own_stat1_value = 8});
    inv.weapons.push_back(EquipmentInfo{.idx = 201, .level = 2});
    inv.weapons.push_back(EquipmentInfo{.idx = 202, .level = 1});
    inv.weapons.push_back(EquipmentInfo{.idx = 203, .level = 0});  // not owned yet
    inv.equippedWeapon = 202;

    // The single horse is both owned and equipped, and the two shares add up: its health
    // multiplier is 1 + 0.5 + 0.5 = 2.
    Add(DatabaseEquipment::HorseLevelData{.idx = 1,
                                          .rank = 1,
                                          .level = 1,
                                          .own_stat1_value = 0.5f,
                                          .own_stat2_value = 0.25f,
                                          .own_stat3_value = 0.125f,
                                          .equip_stat1_value = 0.5f,
                                          .equip_stat2_value = 2,
                                          .equip_stat3_value = 0.125f});
    inv.horses.push_back(EquipmentInfo{.idx = 301, .level = 1});
    inv.equippedHorse = 301;
  }

  // A treasure gives its increase times its level, with 1 added for the multiplier stats. Item 401
  // gives 1 + 0.25 x 2 = 1.5 for attack, and item 507 gives 2 x 2 = 4 for gold. The stat is not
  // named in the row, so it follows from the item's idx.
  void AddTreasures() {
    struct T {
      int item;
      float increase;
      int level;
    };
    for (const T& t : {T{401, 0.25f, 2}, T{402, 0.5f, 1}, T{403, 0.125f, 4}, T{404, 0.25f, 1},
                       T{405, 0.5f, 1}, T{406, 0.25f, 1}, T{407, 0.125f, 1}, T{408, 0.5f, 1},
                       T{501, 1, 1}, T{502, 0.5f, 1}, T{503, 0.25f, 1}, T{504, 0.5f, 1},
                       T{505, 0.125f, 1}, T{506, 1, 2}, T{507, 2, 2}, T{508, 0.75f, 1}}) {
      Add(DatabaseTreasure::TreasureData{.idx = t.item, .increase_value = t.increase});
      record().inventory.treasures.push_back(EquipmentInfo{.idx = t.item, .level = t.level});
    }
  }

  // Training and growth live in two tables, but the player's levels for both go into the same
  // trainings list, keyed by stat. Each gives its per-level value times the level: stat 5 gets
  // 0.125 x 4 = 0.5. Stat 2 must stay first in the list, because a later test raises trainings[0]
  // and expects attack damage to change.
  void AddTraining() {
    struct T {
      int stat;
      float perLevel;
      int level;
    };
    int idx = 1;
    for (const T& t : {T{2, 1, 10}, T{4, 2, 5}, T{5, 0.125f, 4}, T{6, 0.25f, 2}, T{7, 0.25f, 1},
                       T{8, 0.5f, 2}, T{20, 0.5f, 1}, T{22, 0.25f, 2}}) {
      Add(DatabaseTraining::TrainingData{
          .idx = idx++, .status_idx = t.stat, .levelup_training_value = t.perLevel});
      record().training.trainings.push_back(TrainingInfo{t.stat, t.level});
    }
    // Row numbers start again at 1 because growth rows have their own table.
    idx = 1;
    for (const T& t : {T{27, 1, 3}, T{29, 2, 2}, T{30, 0.25f, 1}, T{32, 0.25f, 2}, T{33, 0.25f, 4},
                       T{34, 0.5f, 1}}) {
      Add(DatabaseTraining::GrowthData{
          .idx = idx++, .status_idx = t.stat, .levelup_growth_value = t.perLevel});
      record().training.trainings.push_back(TrainingInfo{t.stat, t.level});
    }
  }

  // An owned card gives its start value plus the per-level amount for each level above 1. The
  // first card, at level 2, gives 0.25 + 0.25 = 0.5, so the attack multiplier is 1.5. Level 0
  // means not owned.
  void AddCards() {
    struct Card {
      int stat;
      float start;
      float perLevel;
      int level;
    };
    int idx = 1;
    for (const Card& c :
         {Card{1, 0.25f, 0.25f, 2}, Card{3, 0.5f, 0, 1}, Card{6, 0.25f, 0, 1}, Card{8, 0.5f, 0, 1},
          Card{10, 0.25f, 0, 1}, Card{11, 0.5f, 0, 1}, Card{13, 0.25f, 0, 1}, Card{15, 0.5f, 0, 1},
          Card{17, 0.125f, 0, 1}, Card{18, 0.5f, 0, 1}, Card{23, 0.5f, 0, 1}, Card{24, 0.25f, 0, 1},
          Card{25, 0.5f, 0, 1}, Card{27, 1, 0, 1}, Card{29, 2, 0, 1},
          // A card naming attackDamageIncrease adds nothing anywhere; one not owned neither.
          Card{2, 64, 0, 1}, Card{1, 64, 0, 0}}) {
      Add(DatabaseCard::CardData{.idx = idx,
                                 .status_idx = c.stat,
                                 .own_value_start = c.start,
                                 .own_value_levelup = c.perLevel});
      record().inventory.cards.push_back(CardInfo(idx, c.level, 0));
      ++idx;
    }
  }

  // Runs after AddCards, because it writes stamps onto cards already in the list and needs the
  // last one to be the card not owned.
  void AddStamps() {
    // Each ability gets the number of the stat it serves, so the first argument of box below can
    // be read as a stat.
    for (int stat : {1, 3, 13, 15, 17, 27, 29})
      Add(DatabaseGacha::StampAbilityData{.idx = stat, .status_idx = stat});
    auto box = [](int ability, float value) {
      return StampBoxInfo{.idx = ability, .grade = 1, .value = value};
    };
    auto& cards = record().inventory.cards;
    // The empty boxes have no ability and add nothing. This card gives 0.5 to attack and 0.25 to
    // fire damage.
    cards[0].stamps = {box(1, 0.5f), box(13, 0.25f), StampBoxInfo{}, StampBoxInfo{},
                       StampBoxInfo{}};
    // Ability 99 has no row: that card stamp is skipped.
    cards[1].stamps = {box(27, 0.5f), box(29, 1), box(99, 16), box(3, 0.25f), StampBoxInfo{}};
    // Stamps of a card not owned do not count.
    cards.back().stamps[0] = box(1, 16);

    auto& training = record().training;
    // Training stamps count for the selected tab alone. If tab 0 counted as well, its 8 would lift
    // the attack multiplier from 1.25 to 9.25.
    training.nowStampTab = 1;
    training.stamps[0].gradeInfo[0].boxes[0] = box(1, 8);  // another tab: ignored
    // A reference, so the boxes set below land in the record. They are spread over several grades
    // of the tab, and the stamps of all those grades are summed.
    auto& tab = training.stamps[1].gradeInfo;
    tab[0].boxes[0] = box(1, 0.25f);
    tab[0].boxes[5] = box(3, 0.5f);
    tab[2].boxes[1] = box(15, 0.5f);
    tab[3].boxes[2] = box(17, 0.25f);
    tab[4].boxes[3] = box(27, 0.25f);
    tab[4].boxes[4] = box(29, 0.5f);
  }

  // A collection gives its start value plus the increase times its level. Unlike a card, it
  // already counts at level 0: stat 1 at level 1 gives 0.25 + 0.25 = 0.5, and stat 6 at level 0
  // gives 0.5.
  void AddCollections() {
    struct Col {
      int buff;
      float start;
      float increase;
      int level;  // -1: not started
    };
    int idx = 1;
    for (const Col& c :
         {Col{1, 0.25f, 0.25f, 1}, Col{3, 0.5f, 0.5f, -1}, Col{6, 0.5f, 1, 0}, Col{10, 0.25f, 0, 0},
          Col{11, 0.5f, 0, 0}, Col{20, 0.25f, 0, 0}, Col{22, 0.5f, 0, 0}, Col{23, 0.25f, 0, 0},
          Col{24, 0.5f, 0, 0}, Col{25, 0.125f, 0, 0}, Col{27, 1, 0, 0}, Col{29, 2, 0, 0},
          Col{30, 0.25f, 0, 0}, Col{2, 64, 0, 0}}) {
      Add(DatabaseCard::CollectionData{.idx = idx,
                                       .buff_idx = c.buff,
                                       .buff_start_value = c.start,
                                       .buff_increase_value = c.increase});
      // A collection not started has a table row but no entry in the record. Its 0.5 for stat 3
      // must stay out, or the health multiplier would be 1.75 instead of 1.25. The index still
      // advances, which keeps later entries matched to their rows.
      if (c.level >= 0) record().inventory.relationships.push_back(RelationshipInfo{idx, c.level});
      ++idx;
    }
    // Equipment collections feed the same relationship source. At level 0 this one gives its start
    // value, the whole 0.25 behind the health multiplier of 1.25.
    Add(DatabaseEquipment::EquipmentCollectionData{
        .idx = 1, .buff_idx = 3, .buff_start_value = 0.25f, .buff_increase_value = 0.25f});
    record().inventory.equipCollections.push_back(EquipCollectionInfo{1, 0});
  }

  // Covers the ways a timed buff can stand: bought, ending at this very moment, and ended a second
  // ago. The gold buff gets no entry here and so stays neutral.
  void AddBuffs() {
    DateTime now = DateTime::UtcNow();
    record().store.storeBuffs[1] = true;                          // move speed, bought
    record().advertisement.buffEndDates[0] = now;                 // attack, ends exactly now
    record().advertisement.buffEndDates[2] = now.AddSeconds(-1);  // experience, ended
  }
};

// Calls each source by itself, without UpdateStatus, since the sources read the record and tables
// directly. A source that serves a multiplier returns it with the base 1 included, but returns 0
// for a stat it does not serve, even a multiplier. The formulas must therefore leave such a source
// out of a product, or the whole stat would become 0.
TEST_F(StatusFormulaTest, EachSourceGivesItsValueForTheStatsItServes) {
  using Source = float (StatusManager::*)(E_Status);
  struct Case {
    const char* source;
    Source get;
    S stat;
    float expected;
  };
  StatusManager& m = *status;
  // The zero rows matter as much as the others: they catch a source that answers for a stat
  // belonging to another.
  const Case cases[] = {
      {"tier", &StatusManager::GetTierBuff, S::attackDamageMultiplier, 1.5f},
      {"tier", &StatusManager::GetTierBuff, S::healthPowerMultiplier, 1.25f},
      {"tier", &StatusManager::GetTierBuff, S::attackDamageIncrease, 0},
      {"weapon", &StatusManager::GetWeaponBuff, S::attackDamageMultiplier, 2.0f},
      {"weapon", &StatusManager::GetWeaponBuff, S::criticalDamageIncrease, 0.5f},
      {"weapon", &StatusManager::GetWeaponBuff, S::attackSpeedIncrease, 0.5f},
      {"weapon", &StatusManager::GetWeaponBuff, S::goldGainIncrease, 0.75f},
      {"weapon", &StatusManager::GetWeaponBuff, S::healthPowerMultiplier, 0},
      {"horse", &StatusManager::GetHorseBuff, S::healthPowerMultiplier, 2.0f},
      {"horse", &StatusManager::GetHorseBuff, S::attackDamageReduce, 0.25f},
      {"horse", &StatusManager::GetHorseBuff, S::moveSpeedIncrease, 2.0f},
      {"horse", &StatusManager::GetHorseBuff, S::expGainIncrease, 0.25f},
      {"horse", &StatusManager::GetHorseBuff, S::attackDamageMultiplier, 0},
      {"treasure", &StatusManager::GetTreasureBuff, S::attackDamageMultiplier, 1.5f},
      {"treasure", &StatusManager::GetTreasureBuff, S::healthPowerMultiplier, 1.5f},
      {"treasure", &StatusManager::GetTreasureBuff, S::criticalDamageIncrease, 0.5f},
      {"treasure", &StatusManager::GetTreasureBuff, S::attackDamageReduce, 0.5f},
      {"treasure", &StatusManager::GetTreasureBuff, S::goldGainIncrease, 4.0f},
      {"treasure", &StatusManager::GetTreasureBuff, S::equipmentDropIncrease, 0.75f},
      {"treasure", &StatusManager::GetTreasureBuff, S::fatalDamageIncrease, 0},
      {"training", &StatusManager::GetTrainingBuff, S::attackDamageIncrease, 10},
      {"training", &StatusManager::GetTrainingBuff, S::criticalRateIncrease, 0.5f},
      {"training", &StatusManager::GetTrainingBuff, S::expGainIncrease, 0},  // growth kind
      {"growth", &StatusManager::GetGrowthBuff, S::expGainIncrease, 3},
      {"growth", &StatusManager::GetGrowthBuff, S::muIncrease, 1},
      {"growth", &StatusManager::GetGrowthBuff, S::attackDamageIncrease, 0},
      {"card hold", &StatusManager::GetCardHoldBuff, S::attackDamageMultiplier, 1.5f},
      {"card hold", &StatusManager::GetCardHoldBuff, S::healthPowerMultiplier, 1.5f},
      {"card hold", &StatusManager::GetCardHoldBuff, S::goldGainIncrease, 2},
      {"card hold", &StatusManager::GetCardHoldBuff, S::attackDamageIncrease, 0},
      {"leader", &StatusManager::GetLeaderSkillPassiveSkill, S::attackDamageMultiplierFire, 0.5f},
      {"leader", &StatusManager::GetLeaderSkillPassiveSkill, S::attackDamageMultiplierWater, 1},
      {"leader", &StatusManager::GetLeaderSkillPassiveSkill, S::attackDamageMultiplierNature, 0},
      {"relation", &StatusManager::GetRelationshipBuff, S::attackDamageMultiplier, 1.5f},
      {"relation", &StatusManager::GetRelationshipBuff, S::healthPowerMultiplier, 1.25f},
      {"relation", &StatusManager::GetRelationshipBuff, S::criticalDamageIncrease, 0.5f},
      {"relation", &StatusManager::GetRelationshipBuff, S::attackDamageIncrease, 0},
      {"stamp", &StatusManager::GetStampBuff, S::attackDamageMultiplier, 1.25f},
      {"stamp", &StatusManager::GetStampBuff, S::healthPowerMultiplier, 1.5f},
      {"stamp", &StatusManager::GetStampBuff, S::attackDamageIncreaseWater, 0.5f},
      {"stamp", &StatusManager::GetStampBuff, S::attackDamageIncreaseFire, 0},
      {"card stamp", &StatusManager::GetCardStampBuff, S::attackDamageMultiplier, 1.5f},
      {"card stamp", &StatusManager::GetCardStampBuff, S::healthPowerMultiplier, 1.25f},
      {"card stamp", &StatusManager::GetCardStampBuff, S::goldGainIncrease, 1},
      {"card stamp", &StatusManager::GetCardStampBuff, S::attackDamageIncreaseWater, 0},
      {"ad", &StatusManager::GetAdBuff, S::attackDamageMultiplier, 2},  // ends exactly now
      {"ad", &StatusManager::GetAdBuff, S::moveSpeedMultiplier, 1.5f},  // bought
      {"ad", &StatusManager::GetAdBuff, S::expGainMultiplier, 1},       // ended
      {"ad", &StatusManager::GetAdBuff, S::goldGainMultiplier, 1},
      {"ad", &StatusManager::GetAdBuff, S::attackDamageIncrease, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ((m.*c.get)(c.stat), c.expected)
        << c.source << " of stat " << static_cast<int>(c.stat);
  // No skill buff is running in the fixture, so the source gives the neutral value: 1 for a
  // multiplied stat, 0 for an added one.
  EXPECT_EQ(m.GetSkillTimeBuff(S::attackDamageMultiplier), 1);
  EXPECT_EQ(m.GetSkillTimeBuff(S::criticalRateIncrease), 0);
}

// Combines the sources checked one by one above. Multiplier stats are mostly products, and
// increase stats are sums. Reductions multiply what each source leaves over, so they cannot pass 1
// as long as no single one does: 0.5, 0.25 and 0.5 would add up to 1.25, but leave 0.5 x 0.75 x
// 0.5 = 0.1875 and so give 0.8125. The formula text is printed on failure to show which terms were
// expected.
TEST_F(StatusFormulaTest, EveryStatFollowsItsFormula) {
  struct Case {
    S stat;
    float expected;
    const char* formula;
  };
  const Case cases[] = {
      {S::attackDamageMultiplier, 37.96875f,
       "D 1 x W 2 x T 1.5 x R 1.5 x CH 1.5 x CS 1.5 x Ad 2 "
       "x Time 1 x St 1.25 x Tier 1.5"},
      {S::attackDamageIncrease, 20, "D 10 + Training 10"},
      {S::healthPowerMultiplier, 13.18359375f,
       "D 1 x H 2 x T 1.5 x R 1.25 x CH 1.5 x CS 1.25 x St 1.5 x Tier 1.25"},
      {S::healthPowerIncrease, 110, "D 100 + Training 10"},
      {S::criticalRateIncrease, 0.5f, "Training"},
      {S::criticalDamageIncrease, 2.75f, "D .5 + Tr .5 + W .5 + R .5 + T .5 + CH .25"},
      {S::fatalRateIncrease, 0.25f, "Training"},
      {S::fatalDamageIncrease, 1.75f, "D .25 + Tr 1 + CH .5"},
      {S::normalAttackDamageMultiplier, 1, "Time"},
      {S::normalAttackDamageIncrease, 0.5f, "R .25 + CH .25"},
      {S::weaknessDamageIncrease, 2.25f, "D 1 + R .5 + T .25 + CH .5"},
      {S::attackDamageMultiplierFire, 1.5f, "Leader .5 + 1"},
      {S::attackDamageIncreaseFire, 1, "T .5 + St 0 + CS .25 + CH .25"},
      {S::attackDamageMultiplierWater, 2, "Leader 1 + 1"},
      {S::attackDamageIncreaseWater, 1.25f, "T .25 + St .5 + CS 0 + CH .5"},
      {S::attackDamageMultiplierNature, 1, "Leader 0 + 1"},
      {S::attackDamageIncreaseNature, 0.5f, "T .125 + St .25 + CS 0 + CH .125"},
      {S::attackDamageReduce, 0.8125f, "1 - (1 - T .5)(1 - H .25)(1 - CH .5)"},
      {S::moveSpeedMultiplier, 1.5f, "D 1 x Ad 1.5 x Time 1"},
      {S::moveSpeedIncrease, 4.75f, "D 1 + Tr .5 + R .25 + T 1 + H 2"},
      {S::attackSpeedMultiplier, 1, "D 1 x Time 1"},
      {S::attackSpeedIncrease, 4, "D 2 + Tr .5 + R .5 + T .5 + W .5"},
      {S::activeSkillCooltimeReduce, 0.71875f, "1 - (1 - R .25)(1 - T .25)(1 - CH .5)"},
      {S::normalEnemyHealthPowerReduce, 0.8125f, "1 - (1 - R .5)(1 - T .5)(1 - CH .25)"},
      {S::bossEnemyHealthPowerReduce, 0.6171875f, "1 - (1 - R .125)(1 - T .125)(1 - CH .5)"},
      {S::expGainMultiplier, 1, "D 1 x Ad 1"},
      {S::expGainIncrease, 9, "D 1 + G 3 + H .25 + R 1 + T 2 + CS .5 + CH 1 + St .25"},
      {S::goldGainMultiplier, 1, "D 1 x Ad 1"},
      {S::goldGainIncrease, 15.25f, "D 1 + G 4 + W .75 + R 2 + T 4 + CS 1 + CH 2 + St .5"},
      {S::itemDropIncrease, 0.5f, "G .25 + R .25"},
      {S::equipmentDropIncrease, 0.75f, "T"},
      {S::tongIncrease, 1.5f, "G .5 + 1"},
      {S::muIncrease, 2, "G 1 + 1"},
      {S::jiIncrease, 1.5f, "G .5 + 1"},
  };
  // A stat missing from the table would otherwise go unchecked without a failure.
  ASSERT_EQ(std::size(cases), 34u);
  status->UpdateStatus();
  for (const Case& c : cases) {
    // RefreshBuff works the formula out again, while GetBuffValue reads what UpdateStatus stored.
    // Right after an update the two must agree.
    EXPECT_EQ(status->RefreshBuff(c.stat), c.expected)
        << static_cast<int>(c.stat) << ": " << c.formula;
    EXPECT_EQ(status->GetBuffValue(c.stat), c.expected) << static_cast<int>(c.stat);
  }
}

// Most derived stats are the matching multiplier times the matching increase: water is 2 x 1.25 =
// 2.5 and move speed is 1.5 x 4.75 = 7.125. Attack damage and health read 0 here, as their totals
// are held as big integers in the two power fields.
TEST_F(StatusFormulaTest, DerivedStatsAndPowersComeFromTheKeptStats) {
  status->UpdateStatus();
  struct Case {
    C stat;
    float expected;
  };
  for (const Case& c : {Case{C::attackDamage, 0}, Case{C::healthPower, 0},
                        Case{C::weaknessDamage, 3.375f}, Case{C::normalAttackDamage, 0.5f},
                        Case{C::attackDamageFire, 1.5f}, Case{C::attackDamageWater, 2.5f},
                        Case{C::attackDamageNature, 0.5f}, Case{C::moveSpeed, 7.125f},
                        Case{C::attackSpeed, 4}, Case{C::expGain, 9}, Case{C::goldGain, 15.25f}})
    EXPECT_EQ(status->GetBuffValue(c.stat), c.expected) << static_cast<int>(c.stat);
  // 20 x 37 (37.97 loses its fraction) x 2, and 110 x 13 x 1.
  EXPECT_EQ(status->nowAttackPowerReal, BigInteger(1480));
  // The multiplier loses its fraction before the product, not after: 110 x 13.18 would have given
  // 1450.
  EXPECT_EQ(status->nowHealthPowerReal, BigInteger(1430));
}

// Reading a stat before the first UpdateStatus gives 0 even for multipliers, whose neutral value
// would be 1. Callers therefore need an update before they use any kept value.
TEST_F(StatusFormulaTest, KeptValuesChangeOnlyInUpdateStatus) {
  for (int v = 1; v <= 34; ++v) EXPECT_EQ(status->GetBuffValue(static_cast<S>(v)), 0);
  EXPECT_EQ(status->nowAttackPowerReal, BigInteger(0));
  status->UpdateStatus();
  // Level 20 at 1 per level makes the formula 10 + 20 = 30, but the kept value stays 20 until the
  // next update.
  record().training.trainings[0].level = 20;
  EXPECT_EQ(status->GetBuffValue(S::attackDamageIncrease), 20);
  EXPECT_EQ(status->RefreshBuff(S::attackDamageIncrease), 30);
  status->UpdateStatus();
  EXPECT_EQ(status->GetBuffValue(S::attackDamageIncrease), 30);
}

// The battle is refreshed once for the whole update, not once for each of the 34 stats.
TEST_F(StatusFormulaTest, UpdateStatusEndsByRefreshingTheBattle) {
  status->UpdateStatus();
  EXPECT_EQ(RecordedRuleCalls::Instance().Count("RefreshStatus"), 1);
}

// The status row is required even for a stat whose formula ignores its default value. Training
// still offers 0.5 here, yet the kept stat is 0.
TEST_F(StatusFormulaTest, AStatWithoutStatusRowIsZero) {
  auto& list = Database::StatusData::StatusDataList;
  // Position 4 holds stat 5. The row has to leave both the list and the map, since either could
  // still supply it.
  list.erase(list.begin() + 4);  // criticalRateIncrease
  Database::StatusData::StatusDataMap.erase(5);
  status->UpdateStatus();
  EXPECT_EQ(status->GetBuffValue(S::criticalRateIncrease), 0);
  EXPECT_EQ(status->GetTrainingBuff(S::criticalRateIncrease), 0.5f);
}

TEST_F(StatusFormulaTest, DiagnosticDumpListsEverySourceOfEveryStat) {
  status->UpdateStatus();
  // Drops whatever setup and the update logged, so the count below covers the dump alone.
  harness.ClearLog();
  status->LogAllStatus();
  // One entry for each stat, written at error level. The texts checked next must match exactly,
  // line break included: the first shows the default value of 1, the second the final result from
  // the formula test.
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 34);
  EXPECT_TRUE(harness.LogContains("▣ attackDamageMultiplier:\n기본: 1"));
  EXPECT_TRUE(harness.LogContains("∴결과: 37.96875"));
}

}  // namespace
