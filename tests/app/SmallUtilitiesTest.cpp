// The stable merge sorts, the sort settings' default directions, the sort button, and the
// weighted pick.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "app/MyRandom.h"
#include "app/SortByUI.h"
#include "app/SortCalculator.h"
#include "app/SortData.h"
#include "data/DatabaseCard/CardData.h"
#include "engine/Random.h"
#include "support/Harness.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// CardDataMap is static, so it is cleared both before it is filled and after each test. Otherwise
// rows would leak into other tests in the process.
class SmallUtilitiesTest : public ::testing::Test {
 protected:
  SmallUtilitiesTest() {
    // Cards 11 to 14 of grades 3, 1, 3, 2.
    auto& map = DatabaseCard::CardData::CardDataMap;
    map.clear();
    const int grades[] = {3, 1, 3, 2};
    for (int i = 0; i < 4; ++i) {
      auto card = std::make_shared<DatabaseCard::CardData>();
      card->idx = 11 + i;
      card->grade = grades[i];
      map[card->idx] = card;
    }
  }
  ~SmallUtilitiesTest() override { DatabaseCard::CardData::CardDataMap.clear(); }
  test::Harness harness;
};

// Cards 11 and 13 share grade 3, and 11 stays in front in both directions. Descending is therefore
// a sort of its own and not the ascending result reversed.
TEST_F(SmallUtilitiesTest, CardIdsSortByGradeStably) {
  std::vector<int> cards = {11, 12, 13, 14};
  // Both bounds are inclusive: 0 and 3 cover all four cards.
  SortCalculator::MergeSort::Sort(cards, 0, 3, E_SortType::descending);
  EXPECT_EQ(cards, (std::vector<int>{11, 13, 14, 12}));
  cards = {11, 12, 13, 14};
  SortCalculator::MergeSort::Sort(cards, 0, 3, E_SortType::ascending);
  EXPECT_EQ(cards, (std::vector<int>{12, 14, 11, 13}));
  cards = {11, 12, 13, 14};
  // The type none sorts the same way as ascending; it does not leave the list as it was.
  SortCalculator::MergeSort::Sort(cards, 0, 3, E_SortType::none);
  EXPECT_EQ(cards, (std::vector<int>{12, 14, 11, 13}));
}

TEST_F(SmallUtilitiesTest, PairsSortByTheirSecondComponentStably) {
  Pairs pairs = {{0, 5}, {1, 2}, {2, 5}, {3, 1}};
  SortCalculator::MergeSort::Sort(pairs, 0, 3, E_SortType::ascending);
  EXPECT_EQ(pairs, (Pairs{{3, 1}, {1, 2}, {0, 5}, {2, 5}}));
  // The input is now the ascending result, where {0, 5} already comes before {2, 5}, and that
  // order must survive.
  SortCalculator::MergeSort::Sort(pairs, 0, 3, E_SortType::descending);
  EXPECT_EQ(pairs, (Pairs{{0, 5}, {2, 5}, {1, 2}, {3, 1}}));
  // Only the given range moves.
  pairs = {{0, 9}, {1, 8}, {2, 7}, {3, 6}};
  SortCalculator::MergeSort::Sort(pairs, 1, 2, E_SortType::ascending);
  EXPECT_EQ(pairs, (Pairs{{0, 9}, {2, 7}, {1, 8}, {3, 6}}));
}

TEST_F(SmallUtilitiesTest, EmptyOneElementAndBadRangesChangeNothing) {
  std::vector<int> empty;
  // With an inclusive end, the range of an empty list is 0 to -1. It is accepted quietly, as is
  // the range of one element below.
  SortCalculator::MergeSort::Sort(empty, 0, -1, E_SortType::ascending);
  EXPECT_TRUE(empty.empty());
  std::vector<int> one = {11, 12};
  SortCalculator::MergeSort::Sort(one, 1, 1, E_SortType::ascending);
  EXPECT_EQ(one, (std::vector<int>{11, 12}));
  // Checked before the bad range, to show that empty and one-element ranges are not reported as
  // errors.
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
  // The end 5 lies past the last index, 1. The whole request is refused; the range is not cut down
  // to fit.
  SortCalculator::MergeSort::Sort(one, 0, 5, E_SortType::ascending);
  EXPECT_EQ(one, (std::vector<int>{11, 12}));
  EXPECT_TRUE(harness.LogContains("outside a list of 2"));
}

TEST_F(SmallUtilitiesTest, AnUnknownCardSortsAsGradeZeroWithAnError) {
  std::vector<int> cards = {11, 99, 12};
  SortCalculator::MergeSort::Sort(cards, 0, 2, E_SortType::ascending);
  // Card 99 has no row and counts as grade 0, so it goes before 12 with grade 1 and 11 with grade
  // 3. The id stays in the list.
  EXPECT_EQ(cards, (std::vector<int>{99, 12, 11}));
  EXPECT_TRUE(harness.LogContains("no card row 99"));
}

TEST_F(SmallUtilitiesTest, DefaultSortDirections) {
  EXPECT_EQ(SortData::GetDefaultType(E_SortBy::hero), E_SortType::ascending);
  EXPECT_EQ(SortData::GetDefaultType(E_SortBy::attribute), E_SortType::ascending);
  EXPECT_EQ(SortData::GetDefaultType(E_SortBy::cardNumber), E_SortType::ascending);
  EXPECT_EQ(SortData::GetDefaultType(E_SortBy::count), E_SortType::descending);
  EXPECT_EQ(SortData::GetDefaultType(E_SortBy::status_ji), E_SortType::descending);
  EXPECT_EQ(SortData::GetDefaultType(static_cast<E_SortBy>(13)), E_SortType::ascending);
  SortData data;
  EXPECT_EQ(data.type, E_SortType::descending);
  // New settings sort by grade, highest first, and every grade filter starts switched on, so no
  // card is hidden by default.
  EXPECT_EQ(data.sortBy, E_SortBy::grade);
  for (bool shown : data.gradeFilter) EXPECT_TRUE(shown);
}

TEST_F(SmallUtilitiesTest, TheSortButtonShowsItsDirection) {
  SortByUI button;
  harness.BuildScene("Sort", [&](engine::Scene&) {
    button.backgroundImg = engine::GameObject::Create("Back");
    button.AscendingOn = engine::GameObject::Create("Up");
    button.DecendingOn = engine::GameObject::Create("Down");
  });
  button.SetSort(true);
  EXPECT_TRUE(button.backgroundImg->activeSelf());
  EXPECT_TRUE(button.AscendingOn->activeSelf());
  EXPECT_FALSE(button.DecendingOn->activeSelf());
  button.SetSort(false);
  EXPECT_FALSE(button.AscendingOn->activeSelf());
  EXPECT_TRUE(button.DecendingOn->activeSelf());
  button.SetInactive();
  EXPECT_FALSE(button.backgroundImg->activeSelf());
  // SetInactive hides the background but leaves the arrows as the last SetSort put them.
  EXPECT_TRUE(button.DecendingOn->activeSelf());
}

// Rates 1, 0 and 3 add up to 4, so a draw from 0 to 3 decides. Draw 0 falls to entry 0 and draws 1
// to 3 to entry 2, while entry 1 has no share and is never picked.
TEST_F(SmallUtilitiesTest, WeightedPickMapsEachDrawToItsEntry) {
  MyRandom pick;
  pick.datas.resize(3);
  pick.datas[0].rate = 1;
  pick.datas[1].rate = 0;
  pick.datas[2].rate = 3;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    engine::Random::Seed(seed);
    int draw = engine::Random::Range(0, 4);
    // Seeding again with the same value makes GetRandom see the very number the test has just
    // drawn, so the expected entry can be worked out for each seed.
    engine::Random::Seed(seed);
    EXPECT_EQ(pick.GetRandom(), draw == 0 ? 0 : 2) << draw;
    // The total must be 4 after every pick, which shows that it is worked out afresh and does not
    // grow from call to call.
    EXPECT_EQ(pick.totalCount, 4);
  }
  // Entry 2 owns the range from 1 up to but not including 4, three numbers for its rate of 3.
  EXPECT_EQ(pick.datas[2].minInclusive, 1);
  EXPECT_EQ(pick.datas[2].maxExclusive, 4);
  MyRandom none;
  none.datas.resize(2);
  // Two entries whose rates were not set give 2, one past the last index, so a caller has to check
  // the result before using it as an index.
  EXPECT_EQ(none.GetRandom(), 2);
}

}  // namespace
