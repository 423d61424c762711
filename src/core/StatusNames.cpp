/*
 * Turns a stat's number into its name by indexing a constant table, and falls back to the number's
 * decimal text when the table has no such position.
 */
#include "core/StatusNames.h"

#include <iterator>

namespace {

// The position is the stat's number, so the order must follow the values of E_Status: 0 is NONE
// and 5 is criticalRateIncrease. A name inserted in the middle shifts all names after it.
const char* const kStatusNames[] = {
    "NONE",
    "attackDamageMultiplier",
    "attackDamageIncrease",
    "healthPowerMultiplier",
    "healthPowerIncrease",
    "criticalRateIncrease",
    "criticalDamageIncrease",
    "fatalRateIncrease",
    "fatalDamageIncrease",
    "normalAttackDamageMultiplier",
    "normalAttackDamageIncrease",
    "weaknessDamageIncrease",
    "attackDamageMultiplierFire",
    "attackDamageIncreaseFire",
    "attackDamageMultiplierWater",
    "attackDamageIncreaseWater",
    "attackDamageMultiplierNature",
    "attackDamageIncreaseNature",
    "attackDamageReduce",
    "moveSpeedMultiplier",
    "moveSpeedIncrease",
    "attackSpeedMultiplier",
    "attackSpeedIncrease",
    "activeSkillCooltimeReduce",
    "normalEnemyHealthPowerReduce",
    "bossEnemyHealthPowerReduce",
    "expGainMultiplier",
    "expGainIncrease",
    "goldGainMultiplier",
    "goldGainIncrease",
    "itemDropIncrease",
    "equipmentDropIncrease",
    "tongIncrease",
    "muIncrease",
    "jiIncrease",
};

}  // namespace

std::string StatusNames::Of(int value) {
  // Taken from the array, so it grows with the table. The cast keeps the comparison below signed.
  // The last index, 34, gives jiIncrease, while 35 and -1 come back as the texts 35 and -1.
  constexpr int count = static_cast<int>(std::size(kStatusNames));
  return value >= 0 && value < count ? kStatusNames[value] : std::to_string(value);
}
