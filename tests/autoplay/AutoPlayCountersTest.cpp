// The counters the feature tasks keep for the report: counts add up per group and key, a best
// keeps the largest, and the groups come out in the order first counted.

#include <gtest/gtest.h>

#include "autoplay/AutoPlayCounters.h"

namespace {

TEST(AutoPlayCountersTest, CountsAndBestsGoIntoTheirGroups) {
  AutoPlayCounters::Clear();
  AutoPlayCounters::Count("actions", "questClaims");
  AutoPlayCounters::Count("actions", "questClaims", 2);
  AutoPlayCounters::Count("modes", "raid", "entries");
  AutoPlayCounters::Best("modes", "raid", "best", 50);
  AutoPlayCounters::Best("modes", "raid", "best", 20);
  AutoPlayCounters::Count("bought", "gacha", 4);
  EXPECT_EQ(AutoPlayCounters::Get("actions", "questClaims"), 3);
  EXPECT_EQ(AutoPlayCounters::Get("actions", "mailReceived"), 0);
  const auto& all = AutoPlayCounters::All();
  EXPECT_EQ(all["modes"]["raid"]["best"], 50);
  EXPECT_EQ(all["modes"]["raid"]["entries"], 1);
  std::vector<std::string> groups;
  for (const auto& [group, counts] : all.items()) groups.push_back(group);
  EXPECT_EQ(groups, (std::vector<std::string>{"actions", "modes", "bought"}));
  AutoPlayCounters::Clear();
  EXPECT_TRUE(AutoPlayCounters::All().empty());
}

}  // namespace
