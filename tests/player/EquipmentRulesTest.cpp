// Weapon and horse rules over the shipped tables: caps per upgrade step, levelling, upgrades,
// compounds (one and all), equipping, the gauges and which stat each bonus column raises.

#include <gtest/gtest.h>

#include "ShippedDataTest.h"
#include "data/DatabaseEquipment/EquipGradeData.h"
#include "player/EquipmentRules.h"
#include "support/RecordedCalls.h"

namespace {

// Exercises the weapon and horse rules on a record that each test stocks itself. Tests place items
// in an exact state with Own, change single grade rows with SetGrade where they need their own
// caps and prices, call a rule and then read the item back with Held. The rules answer 0 for
// success or a refusal code, and several tests arrange two obstacles at once to pin down which one
// is reported first.
class EquipmentRulesTest : public playertest::ShippedDataTest {
 protected:
  // Adds the item through the inventory so that the entry exists, then overwrites its fields, so
  // the result does not depend on what adding does to the count. With 0 copies the item is still
  // owned, with no spares; several tests rely on that.
  EquipmentInfo& Own(int idx, int copies, int level = 1, int enforcement = 0) {
    record().inventory.AddInventoryItem(idx, BigInteger(copies));
    EquipmentInfo* entry = record().inventory.GetInventoryItem(EquipmentRules::KindOf(idx), idx);
    entry->count = copies;
    entry->level = level;
    entry->enforcement = enforcement;
    return *entry;
  }
  // Null when the item is not owned, which is how a test tells a missing item from one with 0
  // copies.
  EquipmentInfo* Held(int idx) {
    return record().inventory.GetInventoryItem(EquipmentRules::KindOf(idx), idx);
  }
  static void SetGrade(int grade, int enforcement, int maxLevel, int price) {
    // Rows are keyed by grade * 100 + enforcement, so grade 1 at step 4 is row 104. A key that is
    // not in the table throws and fails the test.
    auto& row = DatabaseEquipment::EquipGradeData::EquipGradeDataMap.at(grade * 100 + enforcement);
    row->max_level = maxLevel;
    row->enforcement_price = price;
  }
};

TEST_F(EquipmentRulesTest, GradesByRank) {
  // Grades come in bands of four ranks, so both sides of a boundary are tried: 4 is still grade 1
  // and 5 is grade 2, 16 is grade 4 and 17 is grade 5.
  for (auto [rank, grade] :
       std::initializer_list<std::pair<int, int>>{{1, 1}, {4, 1}, {5, 2}, {16, 4}, {17, 5}, {20, 5}})
    EXPECT_EQ(static_cast<int>(EquipmentRules::GetEquipmentGrade(rank)), grade) << rank;
}

TEST_F(EquipmentRulesTest, GaugesNeverDivideByZero) {
  // The upgrade gauge reads empty at 4 of 5 copies and full at 5.
  EXPECT_FLOAT_EQ(EquipmentRules::UpgradeFill(4, 5, 0), 0);
  EXPECT_FLOAT_EQ(EquipmentRules::UpgradeFill(5, 5, 0), 1);
  EXPECT_FLOAT_EQ(EquipmentRules::UpgradeFill(0, 0, 2), 0);  // a price of 0
  EXPECT_FLOAT_EQ(EquipmentRules::UpgradeFill(3, 0, 2), 1);
  EXPECT_FLOAT_EQ(EquipmentRules::UpgradeFill(0, 5, 5), 0);  // the last step shows the copies
  EXPECT_FLOAT_EQ(EquipmentRules::UpgradeFill(1, 5, 5), 1);
  // The compound gauge fills in fifths, as a compound takes five copies: 2 give 0.4, and 9 stop at
  // 1.
  EXPECT_FLOAT_EQ(EquipmentRules::CompoundFill(2), 0.4f);
  EXPECT_FLOAT_EQ(EquipmentRules::CompoundFill(9), 1);
}

TEST_F(EquipmentRulesTest, TheWeaponSumsAreLabelledWithTheStatsTheyRaise) {
  auto weapon = EquipmentRules::OwnStats(E_InventoryItemType::weapon);
  EXPECT_EQ(weapon[0], E_Status::attackDamageMultiplier);
  EXPECT_EQ(weapon[1], E_Status::goldGainIncrease);
  EXPECT_EQ(weapon[2], E_Status::attackSpeedIncrease);
  auto horse = EquipmentRules::OwnStats(E_InventoryItemType::horse);
  EXPECT_EQ(horse[0], E_Status::healthPowerMultiplier);
  EXPECT_EQ(horse[1], E_Status::expGainIncrease);
  EXPECT_EQ(horse[2], E_Status::attackDamageReduce);
}

TEST_F(EquipmentRulesTest, LevellingSpendsTheRowsCurrencyUpToTheStepsCap) {
  SetGrade(1, 0, 2, 5);
  Own(201, 0, 1);
  EquipmentRules::LevelRow row = EquipmentRules::GetLevelRow(201, 1);
  ASSERT_TRUE(row.found);
  // Exactly one level's price, so the balance ends at 0 and a second level cannot be paid for.
  record().user.equipmentEnchantStoneCount = BigInteger(row.currencyValue);
  ASSERT_EQ(row.currencyType, 113);
  EXPECT_EQ(EquipmentRules::LevelUp(record(), 201), 0);
  EXPECT_EQ(Held(201)->level, 2);
  EXPECT_EQ(record().user.equipmentEnchantStoneCount, BigInteger(0));
  // At the step's cap the refusal is the cap, before the price.
  EXPECT_EQ(EquipmentRules::LevelUp(record(), 201), EquipmentRules::kStepCapReached);
  // With the cap raised to 10, the empty balance is the only obstacle left, and the refusal
  // changes to the currency.
  SetGrade(1, 0, 10, 5);
  EXPECT_EQ(EquipmentRules::LevelUp(record(), 201), EquipmentRules::kNotEnoughCurrency);
  EXPECT_EQ(Held(201)->level, 2);
  EXPECT_EQ(EquipmentRules::LevelUp(record(), 202), EquipmentRules::kNotOwned);
}

TEST_F(EquipmentRulesTest, UpgradesTakeTheStepsCopiesAtItsCap) {
  SetGrade(1, 4, 10, 3);
  // Three copies already meet the price of 3, so the first refusal can only come from level 9
  // being below the cap of 10. Later 4 copies pay 3 and leave 1.
  Own(203, 3, 9, 4);
  EXPECT_EQ(EquipmentRules::Enforce(record(), 203), EquipmentRules::kBelowCap);
  Held(203)->level = 10;
  Held(203)->count = 2;
  EXPECT_EQ(EquipmentRules::Enforce(record(), 203), EquipmentRules::kTooFewCopiesToUpgrade);
  Held(203)->count = 4;
  EXPECT_EQ(EquipmentRules::Enforce(record(), 203), 0);
  EXPECT_EQ(Held(203)->enforcement, 5);
  EXPECT_EQ(Held(203)->count, 1);
  EXPECT_EQ(EquipmentRules::Enforce(record(), 203), EquipmentRules::kFullyUpgraded);
  EXPECT_EQ(EquipmentRules::Enforce(record(), 204), EquipmentRules::kNotOwned);
}

TEST_F(EquipmentRulesTest, ACompoundTurnsFiveCopiesIntoTheNextRank) {
  Own(205, 6);
  EXPECT_EQ(EquipmentRules::Compound(record(), 205), 0);
  EXPECT_EQ(Held(205)->count, 1);
  EXPECT_EQ(Held(205)->level, 1);  // it stays owned
  ASSERT_NE(Held(206), nullptr);
  EXPECT_TRUE(Held(206)->isOn());
  EXPECT_EQ(EquipmentRules::Compound(record(), 205), EquipmentRules::kTooFewCopies);
  // Nine copies would be enough for a compound; rank 20 is refused because there is no rank above
  // it.
  Own(220, 9);
  EXPECT_EQ(EquipmentRules::Compound(record(), 220), EquipmentRules::kTopRank);
  EXPECT_EQ(EquipmentRules::Compound(record(), 210), EquipmentRules::kNotOwned);
}

TEST_F(EquipmentRulesTest, CompoundAllCarriesUpTheRanksInOnePass) {
  // Rank 19 with 10 copies and rank 20: rank 19 keeps 0 and rank 20 gains 2.
  Own(219, 10);
  Own(220, 0);
  // Rank 1 with 25 copies and no rank 2: rank 2 is new with 5, which make 1 of rank 3.
  Own(201, 25);
  std::vector<int> combined = EquipmentRules::CompoundAll(record(), E_InventoryItemType::weapon);
  // 203 is missing from the list because its single copy is short of five, and 220 because it is
  // the top rank.
  EXPECT_EQ(combined, (std::vector<int>{201, 202, 219}));
  EXPECT_EQ(Held(219)->count, 0);
  EXPECT_EQ(Held(220)->count, 2);
  EXPECT_EQ(Held(201)->count, 0);
  EXPECT_EQ(Held(202)->count, 0);
  EXPECT_EQ(Held(203)->count, 1);
  // Every compounded rank reports how many items it made, in rising order: 5 from 201, 1 from 202
  // and 2 from 219.
  EXPECT_EQ(RecordedCalls::Instance().Details("SetQuestData"),
            (std::vector<std::string>{"26:5", "27:5", "26:1", "27:1", "26:2", "27:2"}));
  EXPECT_TRUE(EquipmentRules::CompoundAll(record(), E_InventoryItemType::weapon).empty());
}

TEST_F(EquipmentRulesTest, EquippingReplacesTheKindsItem) {
  Own(305, 0);
  EXPECT_EQ(EquipmentRules::Equip(record(), 305), 0);
  EXPECT_EQ(record().inventory.equippedHorse, 305);
  EXPECT_EQ(EquipmentRules::Equip(record(), 305), EquipmentRules::kAlreadyEquipped);
  EXPECT_EQ(EquipmentRules::Equip(record(), 306), EquipmentRules::kNotOwned);
  // Equipping a horse leaves the weapon slot empty: each kind has its own.
  EXPECT_EQ(record().inventory.equippedWeapon, 0);
}

}  // namespace
