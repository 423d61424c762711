#pragma once

#include <array>

#include "app/E_SortBy.h"
#include "app/E_SortType.h"

// The sort and filter settings of a card list: direction, key, and which grades and
// attributes are shown.
class SortData {
 public:
  E_SortType type = E_SortType::descending;
  E_SortBy sortBy = E_SortBy::grade;
  std::array<bool, 5> gradeFilter{true, true, true, true, true};
  std::array<bool, 5> attributeFilter{true, true, true, true, true};

  // The direction a key sorts in when first chosen: larger first for the growth numbers,
  // ascending for the rest.
  static E_SortType GetDefaultType(E_SortBy by);
};
