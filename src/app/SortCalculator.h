#pragma once

#include <utility>
#include <vector>

#include "app/E_SortType.h"

// Stable merge sorts for the troop screen's card list (card ids by grade) and the raid lobby's
// ranking list (pairs of position and key, by the key). Equal keys keep their order.
class SortCalculator {
 public:
  class MergeSort {
   public:
    // Sorts the positions left to right (inclusive) in place; nothing for an empty range. A
    // range outside the list is refused with an error. none sorts like ascending.
    static void Sort(std::vector<int>& arr, int left, int right, E_SortType sortType);
    static void Sort(std::vector<std::pair<int, int>>& arr, int left, int right,
                     E_SortType sortType);
    // Merges the sorted halves left..mid and mid+1..right, mid = (left + right) / 2.
    static void Merge(std::vector<int>& arr, int left, int right, E_SortType sortType);
    static void Merge(std::vector<std::pair<int, int>>& arr, int left, int right,
                      E_SortType sortType);
  };
  class QuickSort {};
};
