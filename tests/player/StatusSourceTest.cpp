// The stat sources' own rules, each on a record holding only what the case needs.

#include <gtest/gtest.h>

#include <chrono>

#include "engine/Clock.h"
#include "player/RulesFixture.h"

namespace {

using S = E_Status;

// Adds a tier 0 row whose two values are 1, so a case that leaves the user at tier 0 finds its
// tier row. Each case adds the other table rows and held items it needs, and a source with nothing
// held has to give its neutral value.
class StatusSourceTest : public test::RulesFixture {
 protected:
  void SetUp() override {
    BuildManagers();
    Add(DatabaseUser::UserTierData{.idx = 0, .value1 = 1, .value2 = 1});
  }
};

// Each factor is cut to its whole part before the product is taken. Attack becomes 57 x 1 x 1 =
// 57, while 57.8 x 1.93 x 1.05 would give 117. A factor below 1 therefore wipes out the whole
// power, as 0.99 does for health.
TEST_F(StatusSourceTest, PowersDropEachFactorsFractionBeforeMultiplying) {
  status->SetBuffValue(S::attackDamageIncrease, 57.8f);
  status->SetBuffValue(S::attackDamageMultiplier, 1.93f);
  status->SetBuffValue(S::muIncrease, 1.05f);
  status->SetBuffValue(S::healthPowerIncrease, 100.9f);
  status->SetBuffValue(S::healthPowerMultiplier, 2.4f);
  status->SetBuffValue(S::tongIncrease, 0.99f);
  // The powers are derived from the kept values set above, so this call has to come after them.
  status->UpdateCalulatedStatus();
  EXPECT_EQ(status->nowAttackPowerReal, BigInteger(57));  // not 117
  EXPECT_EQ(status->nowHealthPowerReal, BigInteger(0));   // 100 x 2 x 0
}

// Each share takes its part of the damage that the others leave: 1 - (1 - 0.1) x (1 - 0.2) = 0.28,
// where a plain sum would give 0.3.
TEST_F(StatusSourceTest, DamageReductionCombinesItsSharesMultiplicatively) {
  Add(Database::StatusData{.idx = 18});
  Add(DatabaseTreasure::TreasureData{.idx = 408, .increase_value = 0.1f});
  record().inventory.treasures.push_back(EquipmentInfo{.idx = 408, .level = 1});
  Add(DatabaseEquipment::HorseLevelData{.idx = 1, .rank = 1, .level = 1, .own_stat3_value = 0.2f});
  // Nothing here equips the horse, so its own_stat3_value counts by being held. Horse 301 reads
  // the level row of rank 1.
  record().inventory.horses.push_back(EquipmentInfo{.idx = 301, .level = 1});
  EXPECT_FLOAT_EQ(status->RefreshBuff(S::attackDamageReduce), 0.28f);
}

// A multiplier starts from 1 and the weapon values are added to it: 1 + 0.1 + 0.2 for the two held
// weapons, + 0.5 for the equipped 202 = 1.8. The 0.7 equip value of weapon 201 must stay out.
TEST_F(StatusSourceTest, WeaponsAddTheirOwnValuesAndTheEquippedOnesEquipValue) {
  Add(DatabaseEquipment::WeaponLevelData{
      .idx = 1, .rank = 1, .level = 1, .own_stat1_value = 0.1f, .equip_stat1_value = 0.7f});
  Add(DatabaseEquipment::WeaponLevelData{
      .idx = 2, .rank = 2, .level = 1, .own_stat1_value = 0.2f, .equip_stat1_value = 0.5f});
  auto& inv = record().inventory;
  inv.weapons = {EquipmentInfo{.idx = 201, .level = 1}, EquipmentInfo{.idx = 202, .level = 1}};
  inv.equippedWeapon = 202;
  EXPECT_FLOAT_EQ(status->GetWeaponBuff(S::attackDamageMultiplier), 1.8f);

  // Level 0 is not owned yet: nothing, even equipped.
  inv.weapons[1].level = 0;
  // equippedWeapon still names 202, yet both its 0.2 and its 0.5 are gone, which leaves 1 + 0.1
  // from weapon 201.
  EXPECT_FLOAT_EQ(status->GetWeaponBuff(S::attackDamageMultiplier), 1.1f);
}

// The increase is taken once per level and added to the base 1: 1 + 0.05 x 3 = 1.15. A table row
// without a held treasure leaves the stat at 1.
TEST_F(StatusSourceTest, TreasureLevelsScaleTheirIncrease) {
  Add(DatabaseTreasure::TreasureData{.idx = 401, .increase_value = 0.05f});
  EXPECT_EQ(status->GetTreasureBuff(S::attackDamageMultiplier), 1);
  record().inventory.treasures.push_back(EquipmentInfo{.idx = 401, .level = 3});
  EXPECT_FLOAT_EQ(status->GetTreasureBuff(S::attackDamageMultiplier), 1.15f);
}

// Slot 0 of the store flags and slot 0 of the advertisement end dates both feed the attack
// multiplier, and either one alone gives the factor 2.
TEST_F(StatusSourceTest, StoreBuffWinsOverTheAdvertisementTime) {
  // The clock is pinned so that the end date taken from UtcNow below equals the time of the check
  // exactly.
  engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 1 / 5});
  EXPECT_EQ(status->GetAdBuff(S::attackDamageMultiplier), 1);
  record().store.storeBuffs[0] = true;
  EXPECT_EQ(status->GetAdBuff(S::attackDamageMultiplier), 2);

  // With the store flag off again, a factor of 2 can come from the end date alone.
  record().store.storeBuffs[0] = false;
  record().advertisement.buffEndDates[0] = DateTime::UtcNow();
  EXPECT_EQ(status->GetAdBuff(S::attackDamageMultiplier), 2);  // ends exactly now: still on
  // One microsecond past the end is enough to lose the buff, so the comparison includes the end
  // itself and does not round to seconds.
  engine::Clock::Advance(std::chrono::microseconds(1));
  EXPECT_EQ(status->GetAdBuff(S::attackDamageMultiplier), 1);
}

// The value is the start value plus the increase per level, so level 0 gives 0.05 + 0.01 x 0 =
// 0.05. This differs from weapons, where level 0 counts as not owned.
TEST_F(StatusSourceTest, CollectionAtLevelZeroAddsItsStartValue) {
  Add(DatabaseCard::CollectionData{
      .idx = 7, .buff_idx = 30, .buff_start_value = 0.05f, .buff_increase_value = 0.01f});
  // The collection row exists but the relationship is not held yet, so the additive stat stays at
  // its neutral 0.
  EXPECT_EQ(status->GetRelationshipBuff(S::itemDropIncrease), 0);
  record().inventory.relationships.push_back(RelationshipInfo{7, 0});
  EXPECT_FLOAT_EQ(status->GetRelationshipBuff(S::itemDropIncrease), 0.05f);
}

// The lookup runs from the user's tier row to the leader in the troop's slot, then to that
// leader's skill rows. A link that leads nowhere gives 0.
TEST_F(StatusSourceTest, LeaderPassiveFollowsTheTroopLeaderAtTheCurrentTier) {
  // Tier 1 names other leaders than tier 0.
  Add(DatabaseUser::UserTierData{.idx = 1,
                                 .leader1_idx = 102,
                                 .leader2_idx = 201,
                                 .leader3_idx = 301,
                                 .value1 = 1,
                                 .value2 = 1});
  Add(DatabaseUser::LeaderData{.idx = 102, .skill1_idx = 103, .skill5_idx = 105});
  // This skill names the same stat with a coefficient of 9 but has type 3. If it were counted, the
  // result would be far from the expected 0.3.
  Add(DatabaseSkill::LeaderSkillData{
      .idx = 103, .type = 3, .buff_idx = {16}, .skill_coefficient = {9}});
  Add(DatabaseSkill::LeaderSkillData{.idx = 105,
                                     .type = 1,
                                     .buff_idx = {16},
                                     .skill_coefficient = {0.2f},
                                     .levelup_coefficient = {0.02f}});
  // Skill levels are held by slot from 0, so index 4 belongs to skill5, the one with the type 1
  // row.
  record().training.leaderSkillLevels[4] = 5;
  // The fixture's tier 0 row names no leader, so the passive has nothing to read even though the
  // skill level is already set.
  EXPECT_EQ(status->GetLeaderSkillPassiveSkill(S::attackDamageMultiplierNature), 0);  // tier 0
  record().user.userTier = 1;
  EXPECT_FLOAT_EQ(status->GetLeaderSkillPassiveSkill(S::attackDamageMultiplierNature),
                  0.2f + 0.02f * 5);
  EXPECT_EQ(status->GetLeaderSkillPassiveSkill(S::attackDamageMultiplierFire), 0);
  // The troop's leader is an index into the tier's leaders: 1 picks leader2_idx, which is 201.
  record().inventory.GetNowTroop().leader = 1;  // cao: leader 201 has no row
  EXPECT_EQ(status->GetLeaderSkillPassiveSkill(S::attackDamageMultiplierNature), 0);
}

// Sums add the own values of held weapons without a base of 1. Ranks 1 and 3 count: 0.5 + 0.5 = 1,
// 0.25 + 0.25 = 0.5 and 1 + 1 = 2.
TEST_F(StatusSourceTest, EquipmentSumsCoverTheHeldRanks) {
  for (int rank = 1; rank <= 3; ++rank)
    Add(DatabaseEquipment::WeaponLevelData{.idx = rank,
                                           .rank = rank,
                                           .level = 1,
                                           .own_stat1_value = 0.5f,
                                           .own_stat2_value = 0.25f,
                                           .own_stat3_value = 1});
  // Rank 2 has a level row as well, but weapon 202 is at level 0 and must add nothing.
  record().inventory.weapons = {EquipmentInfo{.idx = 201, .level = 1},
                                EquipmentInfo{.idx = 203, .level = 1},
                                EquipmentInfo{.idx = 202, .level = 0}};
  std::array<float, 3> sum = status->GetSumByWeaponTotal();
  EXPECT_EQ(sum[0], 1);
  EXPECT_EQ(sum[1], 0.5f);
  EXPECT_EQ(sum[2], 2);
  // No horse is held, so the sum is 0 and not a multiplier's neutral 1.
  EXPECT_EQ(status->GetSumByHorseTotal()[0], 0);
}

// Each source is given an index without a table row. It has to log the miss and leave the product
// alone, so the stat ends at its default of 1.
TEST_F(StatusSourceTest, MissingRowsAreReportedAndCountAsNeutral) {
  Add(Database::StatusData{.idx = 1, .default_value = 1});
  record().user.userTier = 9;                                                     // no tier row
  record().inventory.weapons.push_back(EquipmentInfo{.idx = 205, .level = 4});    // no level row
  record().inventory.treasures.push_back(EquipmentInfo{.idx = 401, .level = 2});  // no row
  record().inventory.cards.push_back(CardInfo(44, 1, 0));                         // no card row
  record().training.stamps[0].gradeInfo[0].boxes[0].idx = 77;                     // no ability row
  // Cleared after the setup so that the messages found below come from RefreshBuff.
  harness.ClearLog();
  EXPECT_EQ(status->RefreshBuff(S::attackDamageMultiplier), 1);
  EXPECT_TRUE(harness.LogContains("no tier row"));
  EXPECT_TRUE(harness.LogContains("no weapon level row for 205"));
  EXPECT_TRUE(harness.LogContains("no treasure row 401"));
  EXPECT_TRUE(harness.LogContains("no card row 44"));
  EXPECT_TRUE(harness.LogContains("no stamp ability row 77"));
}

// Without a record each stat falls back to the default_value of its own row. The defaults 1 and 5
// differ to show that neutral is not one fixed number.
TEST_F(StatusSourceTest, WithoutARecordEveryStatIsNeutral) {
  Add(Database::StatusData{.idx = 1, .default_value = 1});
  Add(Database::StatusData{.idx = 2, .default_value = 5});
  records->_userInfo.reset();
  status->UpdateStatus();
  EXPECT_EQ(status->GetBuffValue(S::attackDamageMultiplier), 1);
  EXPECT_EQ(status->GetBuffValue(S::attackDamageIncrease), 5);
}

}  // namespace
