#pragma once

#include "core/BigInteger.h"

// HP of the attribute-stone battle's stones: stone k of a battle (from 0) has the base HP times
// the growth factor to the k-th power. While that power, formed in single precision, still
// counts to five decimals inside the float range, the product is the battle's usual truncating
// fixed-point one. Past that (some hundreds of stones in) the power goes on exactly in big
// integers with the factor's five decimals, so the HP keeps growing instead of collapsing.
class AttributeStoneHp {
 public:
  static BigInteger At(const BigInteger& baseHp, float multiplier, int order);
};
