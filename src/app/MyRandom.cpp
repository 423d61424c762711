/*
 * Picks an index by weight. For rates 3, 0 and 7 the ranges are [0,3), [3,3) and [3,10), so a draw
 * of 3 gives index 2 and the zero rate is never picked.
 */
#include "app/MyRandom.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/Random.h"

int MyRandom::GetRandom() {
  int64_t total = 0;
  for (RandomData& data : datas) {
    // Summing in 64 bits and capping at INT_MAX keeps large rates from overflowing the int fields.
    data.minInclusive = static_cast<int>(std::min<int64_t>(total, INT_MAX));
    total += data.rate;
    data.maxExclusive = static_cast<int>(std::min<int64_t>(total, INT_MAX));
  }
  totalCount = static_cast<int>(std::min<int64_t>(total, INT_MAX));
  int draw = engine::Random::Range(0, totalCount);
  for (size_t i = 0; i < datas.size(); ++i)
    if (datas[i].minInclusive <= draw && draw < datas[i].maxExclusive) return static_cast<int>(i);
  return static_cast<int>(datas.size());
}
