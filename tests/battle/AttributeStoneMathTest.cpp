// The attribute stones' HP growth and their drop thresholds.

#include <gtest/gtest.h>

#include "battle/rules/modes/AttributeStoneDrops.h"
#include "battle/rules/modes/AttributeStoneHp.h"

namespace {

// The order is the exponent, counted from 0: stone 0 keeps the base, and stone 2 has 1000 x 1.1 x
// 1.1 = 1210. A base of 0 stays 0.
TEST(AttributeStoneHpTest, EachStoneGrowsByTheTruncatingFloatProduct) {
  const BigInteger base(1000);
  EXPECT_EQ(AttributeStoneHp::At(base, 1.1f, 0), BigInteger(1000));
  EXPECT_EQ(AttributeStoneHp::At(base, 1.1f, 1), BigInteger(1100));
  EXPECT_EQ(AttributeStoneHp::At(base, 1.1f, 2), BigInteger(1210));
  EXPECT_EQ(AttributeStoneHp::At(BigInteger(0), 1.1f, 5), BigInteger(0));
}

TEST(AttributeStoneHpTest, GrowthGoesOnPastTheFloatRangeWithoutOverflow) {
  const BigInteger base(350);
  // 1.12^n times 100000 leaves the single-precision range near stone 680.
  BigInteger previous = AttributeStoneHp::At(base, 1.12f, 600);
  // Strict growth is asked for at each step, so a value that stuck at a ceiling or wrapped round
  // would fail on the first order past the range.
  for (int order : {650, 670, 680, 690, 700, 1000, 3000}) {
    BigInteger hp = AttributeStoneHp::At(base, 1.12f, order);
    EXPECT_GT(hp, previous) << order;
    previous = hp;
  }
  // Past the float range the power is exact in five decimals: 350 x 1.12^1000.
  EXPECT_EQ(AttributeStoneHp::At(base, 1.12f, 1000),
            base * BigInteger::Pow(BigInteger(112000), 1000) /
                BigInteger::Pow(BigInteger(100000), 1000));
}

// The thresholds are i x 1000 / 4 for i from 0 to 3, so the last bundle falls at 0 HP.
TEST(AttributeStoneDropsTest, EachThresholdPaysOnceAsTheHpFallsPastIt) {
  AttributeStoneDrops drops;
  drops.Init(BigInteger(1000), 4);
  ASSERT_EQ(drops.dropHp().size(), 4u);
  EXPECT_EQ(drops.dropHp()[0], BigInteger(0));
  EXPECT_EQ(drops.dropHp()[1], BigInteger(250));
  EXPECT_EQ(drops.dropHp()[2], BigInteger(500));
  EXPECT_EQ(drops.dropHp()[3], BigInteger(750));
  struct Case {
    long long before, after;
    int crossed;
  };
  // A threshold counts when before is above it and after is at or below it. From 1000 to 400 that
  // is 750 and 500; from 750 to 501 nothing, since 750 was paid on arrival. A blow past zero still
  // pays the one at 0.
  for (const Case& c : {Case{1000, 400, 2}, Case{400, 0, 2}, Case{1000, 750, 1},
                        Case{750, 501, 0}, Case{1000, -50, 4}, Case{0, -10, 0}}) {
    EXPECT_EQ(drops.Crossed(BigInteger(c.before), BigInteger(c.after)), c.crossed)
        << c.before << " to " << c.after;
  }
}

// Two separate zeros: no bundles, which would be the divisor, and no HP, where a fall from 0
// starts above no threshold.
TEST(AttributeStoneDropsTest, AStoneWithoutBundlesOrHpDropsNothingAndDividesByNothing) {
  AttributeStoneDrops none;
  none.Init(BigInteger(1000), 0);
  EXPECT_TRUE(none.dropHp().empty());
  EXPECT_EQ(none.Crossed(BigInteger(1000), BigInteger(0)), 0);
  AttributeStoneDrops empty;
  empty.Init(BigInteger(0), 3);
  EXPECT_EQ(empty.Crossed(BigInteger(0), BigInteger(-5)), 0);
}

}  // namespace
