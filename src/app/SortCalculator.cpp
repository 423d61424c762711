/*
 * Sorts part of a list by an integer key taken from each element, in either direction. The public
 * overloads check the range once and then pass a key function to shared templates, so cards and
 * pairs go through the same merge code. Sorting splits down to single elements and merges on the
 * way back up.
 */
#include "app/SortCalculator.h"

#include <functional>
#include <string>

#include "data/DatabaseCard/CardData.h"
#include "engine/Log.h"

namespace {

// The grade of a card id; 0 (with an error) for a card without a row.
int CardGrade(int cardIdx) {
  auto it = DatabaseCard::CardData::CardDataMap.find(cardIdx);
  if (it != DatabaseCard::CardData::CardDataMap.end()) return it->second->grade;
  engine::Log::Error("SortCalculator: no card row " + std::to_string(cardIdx) + " to sort by");
  return 0;
}

bool ValidRange(std::size_t size, int left, int right) {
  // A single position or a reversed range counts as nothing to do, so it returns without an error,
  // even on an empty list.
  if (left >= right) return false;
  if (left < 0 || static_cast<std::size_t>(right) >= size) {
    engine::Log::Error("SortCalculator: positions " + std::to_string(left) + " to " +
                       std::to_string(right) + " are outside a list of " + std::to_string(size));
    return false;
  }
  return true;
}

// The halves must already be sorted in the same direction. For left 0 and right 4, mid is 2, so
// positions 0..2 are merged with 3..4; SortByKey has to split at the same mid.
template <class T>
void MergeByKey(std::vector<T>& arr, int left, int right, E_SortType sortType,
                const std::function<int(const T&)>& key) {
  const int mid = (left + right) / 2;
  std::vector<T> merged;
  merged.reserve(static_cast<std::size_t>(right - left + 1));
  int i = left;
  int j = mid + 1;
  while (i <= mid && j <= right) {
    // The comparison is strict, so on equal keys the left element goes first, which keeps the sort
    // stable. The key is computed again for each comparison, so a card without a row can log its
    // error several times.
    bool takeRight =
        sortType == E_SortType::descending ? key(arr[j]) > key(arr[i]) : key(arr[j]) < key(arr[i]);
    merged.push_back(takeRight ? arr[j++] : arr[i++]);
  }
  while (i <= mid) merged.push_back(arr[i++]);
  while (j <= right) merged.push_back(arr[j++]);
  // merged starts at 0 while the range starts at left, hence the shift by left.
  for (int p = left; p <= right; ++p) arr[p] = merged[static_cast<std::size_t>(p - left)];
}

template <class T>
void SortByKey(std::vector<T>& arr, int left, int right, E_SortType sortType,
               const std::function<int(const T&)>& key) {
  if (left >= right) return;
  const int mid = (left + right) / 2;
  SortByKey(arr, left, mid, sortType, key);
  SortByKey(arr, mid + 1, right, sortType, key);
  MergeByKey(arr, left, right, sortType, key);
}

const std::function<int(const int&)> kGrade = [](const int& card) { return CardGrade(card); };
const std::function<int(const std::pair<int, int>&)> kY = [](const std::pair<int, int>& p) {
  return p.second;
};

}  // namespace

void SortCalculator::MergeSort::Sort(std::vector<int>& arr, int left, int right,
                                     E_SortType sortType) {
  if (ValidRange(arr.size(), left, right)) SortByKey(arr, left, right, sortType, kGrade);
}

void SortCalculator::MergeSort::Sort(std::vector<std::pair<int, int>>& arr, int left, int right,
                                     E_SortType sortType) {
  if (ValidRange(arr.size(), left, right)) SortByKey(arr, left, right, sortType, kY);
}

void SortCalculator::MergeSort::Merge(std::vector<int>& arr, int left, int right,
                                      E_SortType sortType) {
  if (ValidRange(arr.size(), left, right)) MergeByKey(arr, left, right, sortType, kGrade);
}

void SortCalculator::MergeSort::Merge(std::vector<std::pair<int, int>>& arr, int left, int right,
                                      E_SortType sortType) {
  if (ValidRange(arr.size(), left, right)) MergeByKey(arr, left, right, sortType, kY);
}
