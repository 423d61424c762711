#pragma once

// Direction of a list sort.
enum class E_SortType : int {
  none = 0,
  ascending = 1,
  descending = 2,
};
