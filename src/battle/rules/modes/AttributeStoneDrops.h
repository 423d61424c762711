#pragma once

#include <vector>

#include "core/BigInteger.h"

// The drop thresholds of one attribute stone: bundleCount points spread over its HP (the HP
// times i / bundleCount for i from 0), each paid once, by the hit that takes the HP from above
// it to it or below. A stone with no bundles has no thresholds.
class AttributeStoneDrops {
 public:
  void Init(const BigInteger& hp, int bundleCount);
  // The thresholds a hit from before to after crossed.
  int Crossed(const BigInteger& before, const BigInteger& after) const;
  const std::vector<BigInteger>& dropHp() const { return dropHp_; }

 private:
  std::vector<BigInteger> dropHp_;
};
