/*
 * Loads the sample table and compares its rows field by field, covering scalars, number and text
 * lists, one optional item and a list of optional items. Rows are reached both by key through
 * SampleDataMap and by position through SampleDataList. The load flag and row count are asserted
 * first, because the later look-ups rely on them.
 */
#include <gtest/gtest.h>

#include "data/TableTest.h"

namespace {

using DatabaseSample::SampleData;

class SampleRowTest : public test::TableTest {};

TEST_F(SampleRowTest, EveryFieldTypeOfTheGameLoadsByPosition) {
  SampleData::Load();
  ASSERT_TRUE(SampleData::isLoaded);
  ASSERT_EQ(SampleData::SampleDataList.size(), 3u);
  const SampleData& first = *SampleData::SampleDataMap.at(1);
  EXPECT_FLOAT_EQ(first.value, 0.5f);
  EXPECT_EQ(first.name, "one");
  EXPECT_EQ(first.numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(first.rates, (std::vector<float>{0.1f, 0.2f}));
  EXPECT_EQ(first.words, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(first.reward, InventoryItemInfo(101, 5000));
  ASSERT_EQ(first.rewards.size(), 3u);
  EXPECT_EQ(first.rewards[0], InventoryItemInfo(101, 5));
  // An item that is absent still takes its place in the list, so the third item stays at index 2.
  EXPECT_FALSE(first.rewards[1].has_value());
  EXPECT_EQ(first.rewards[2], InventoryItemInfo(201, 1));
  const SampleData& second = *SampleData::SampleDataMap.at(2);
  EXPECT_EQ(second.value, 0.0f);  // "12abc" in a float column
  EXPECT_EQ(second.name, " two ");
  EXPECT_TRUE(second.numbers.empty());
  EXPECT_FALSE(second.reward.has_value());
  // A text list can hold one empty string, whereas the number list in this same row has no
  // elements.
  EXPECT_EQ(second.words, (std::vector<std::string>{""}));
  const SampleData& third = *SampleData::SampleDataList[2];
  EXPECT_FLOAT_EQ(third.value, 1000.25f);
  EXPECT_TRUE(third.numbers.empty());  // the empty cell
  EXPECT_EQ(third.words, (std::vector<std::string>{"a", " b"}));
  EXPECT_FALSE(Tabrel::QX::TableLoadErrors::Any());
}

}  // namespace
