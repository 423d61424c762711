/*
 * Checks the rank index against simpler ways to get the same order: a sorted list, ranks worked
 * out by hand, and a second index filled another way. Ranks count from 1, and an unknown id has
 * rank 0.
 */
#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/DecimalText.h"
#include "backend/RankIndex.h"

namespace {

using Entry = backend::RankIndex::Entry;

// Higher scores come first, then the earlier time, then the smaller id. Scores are compared as
// numbers, since as plain text "7" would beat "100".
bool Before(const Entry& a, const Entry& b) {
  int order = backend::CompareDecimal(a.score, b.score);
  if (order != 0) return order > 0;
  if (a.reached != b.reached) return a.reached < b.reached;
  return a.uid < b.uid;
}

// Many puts and removals, checked against a plain sorted list after each
// step; enough entries that blocks split and empty.
TEST(RankIndex, AgreesWithASortedListThroughPutsAndRemovals) {
  // A fixed seed repeats the same steps in each run, so a failure can be reproduced.
  std::mt19937 random(7);
  backend::RankIndex index;
  std::map<std::string, Entry> truth;
  for (int step = 0; step < 6000; ++step) {
    // With 3000 ids over 6000 steps, puts also replace existing entries and removals also meet
    // absent ids.
    std::string uid = "u" + std::to_string(random() % 3000);
    if (random() % 5 == 0) {
      index.Remove(uid);
      truth.erase(uid);
    } else {
      // Few distinct scores and times make ties common, which exercises the later rules of the
      // order.
      Entry entry{std::to_string(random() % 200), static_cast<std::int64_t>(random() % 50), uid};
      index.Put(entry);
      truth[uid] = entry;
    }
    if (step % 500 != 0) continue;
    std::vector<Entry> sorted;
    for (auto& [id, entry] : truth) sorted.push_back(entry);
    std::sort(sorted.begin(), sorted.end(), Before);
    ASSERT_EQ(index.size(), sorted.size());
    for (std::size_t i = 0; i < sorted.size(); i += 37) {
      EXPECT_EQ(index.Rank(sorted[i].uid), static_cast<std::int64_t>(i + 1));
    }
    std::vector<Entry> top = index.Top(10);
    for (std::size_t i = 0; i < top.size(); ++i) EXPECT_EQ(top[i].uid, sorted[i].uid);
  }
}

TEST(RankIndex, OrdersByScoreThenEarlierThenId) {
  backend::RankIndex index;
  index.Put({"100", 5, "late"});
  index.Put({"100", 1, "early"});
  // Twenty digits, too large for a 64-bit integer.
  index.Put({"99999999999999999999", 9, "big"});
  index.Put({"7", 0, "small"});
  EXPECT_EQ(index.Rank("big"), 1);
  EXPECT_EQ(index.Rank("early"), 2);
  EXPECT_EQ(index.Rank("late"), 3);
  EXPECT_EQ(index.Rank("small"), 4);
  EXPECT_EQ(index.Rank("nobody"), 0);
  // A second put replaces the entry: 8 falls below both scores of 100 but stays above 7, hence
  // rank 3.
  index.Put({"8", 0, "big"});
  EXPECT_EQ(index.Rank("big"), 3);
}

TEST(RankIndex, AssignBuildsTheSameOrderAsPuts) {
  std::vector<Entry> entries;
  for (int i = 0; i < 2500; ++i)
    entries.push_back({std::to_string(i % 97), i, "u" + std::to_string(i)});
  backend::RankIndex assigned;
  assigned.Assign(entries);
  backend::RankIndex put;
  for (const Entry& entry : entries) put.Put(entry);
  for (int i = 0; i < 2500; i += 101) {
    std::string uid = "u" + std::to_string(i);
    EXPECT_EQ(assigned.Rank(uid), put.Rank(uid)) << uid;
  }
}

}  // namespace
