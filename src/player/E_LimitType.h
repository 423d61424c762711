#pragma once

// How often a store product may be bought.
enum class E_LimitType {
  NONE = 0,
  bonusForFirst = 1,
  countForAllTime = 2,
  countForDay = 3,
  countForWeek = 4,
  countForMonth = 5,
  subscription = 10,
};
