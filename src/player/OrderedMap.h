#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// A dictionary of the player record: entries stay in the order they were
// added, which is the order the save text lists them in. Records hold a
// handful of entries, so a search of the list serves.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  V* Find(const K& key) {
    for (Entry& entry : entries_)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }
  const V* Find(const K& key) const {
    for (const Entry& entry : entries_)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  // The entry of key, added at the end with a default value when missing.
  V& operator[](const K& key) {
    if (V* found = Find(key)) return *found;
    entries_.emplace_back(key, V());
    return entries_.back().second;
  }
  // Replaces the value of key in its place, or adds it at the end.
  void Set(const K& key, V value) { (*this)[key] = std::move(value); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};
