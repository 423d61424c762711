/*
 * Builds a stone's drop thresholds and counts those a hit passes.
 */
#include "battle/rules/modes/AttributeStoneDrops.h"

#include "core/BigNumber.h"

void AttributeStoneDrops::Init(const BigInteger& hp, int bundleCount) {
  dropHp_.clear();
  for (int i = 0; i < bundleCount; ++i)
    dropHp_.push_back(
        BigNumber::MultiplyWithFloat(hp, static_cast<float>(i) / static_cast<float>(bundleCount)));
}

int AttributeStoneDrops::Crossed(const BigInteger& before, const BigInteger& after) const {
  int crossed = 0;
  // With 100 HP and 4 bundles, a hit from 60 to 25 crosses 50 and 25.
  for (const BigInteger& threshold : dropHp_)
    if (threshold >= after && threshold < before) ++crossed;
  return crossed;
}
