#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace backend {

// The order of one ranking board, kept in memory so that a player's rank and
// the top of the board are found in microseconds among hundreds of
// thousands of players. Entries are ordered by score (a decimal text, larger
// first), then by the time the score was reached (earlier first), then by
// user id. They live in sorted blocks of a few hundred, so an update moves
// one block's worth of entries and a rank sums the sizes of the blocks
// before its own.
class RankIndex {
 public:
  struct Entry {
    std::string score;  // normalised decimal text
    std::int64_t reached = 0;
    std::string uid;
  };

  // Replaces all entries (used when the board is loaded from storage).
  void Assign(std::vector<Entry> entries);
  // Adds the user's entry or replaces the one they had.
  void Put(Entry entry);
  void Remove(const std::string& uid);
  // The user's place, 1 for the first; 0 when the user has no entry.
  std::int64_t Rank(const std::string& uid) const;
  // The entry of the user, or none.
  const Entry* Find(const std::string& uid) const;
  // The first `count` entries in order.
  std::vector<Entry> Top(std::size_t count) const;
  std::size_t size() const { return byUser_.size(); }

 private:
  static bool Before(const Entry& a, const Entry& b);
  // The block that holds (or would hold) the entry.
  std::size_t BlockFor(const Entry& entry) const;
  void Insert(const Entry& entry);
  void Erase(const Entry& entry);

  std::vector<std::vector<Entry>> blocks_;
  std::unordered_map<std::string, Entry> byUser_;
};

}  // namespace backend
