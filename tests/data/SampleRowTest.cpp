#include <gtest/gtest.h>

#include "data/TableLoadErrors.h"
#include "data/TableSetCache.h"
#include "data/rows/SampleData.h"
#include "engine/Files.h"
#include "data/Fixtures.h"
#include "support/Harness.h"

namespace {

using DatabaseSample::SampleData;

class SampleRowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Files::SetResourcesPath(test::DataFixtures());
    Tabrel::QX::TableSetCache::Clear();
    Tabrel::QX::TableLoadErrors::Clear();
    SampleData::isLoaded = false;
  }
  test::Harness harness;
};

TEST_F(SampleRowTest, EveryFieldTypeOfTheGameLoadsByPosition) {
  SampleData::Load();
  ASSERT_TRUE(SampleData::isLoaded) << harness.log().back().text;
  ASSERT_EQ(SampleData::SampleDataList.size(), 3u);
  const SampleData& first = *SampleData::SampleDataMap.at(1);
  EXPECT_FLOAT_EQ(first.value, 0.5f);
  EXPECT_EQ(first.name, "one");
  EXPECT_EQ(first.numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(first.rates, (std::vector<float>{0.1f, 0.2f}));
  EXPECT_EQ(first.words, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(first.reward, InventoryItemInfo(101, 5000));
  ASSERT_EQ(first.rewards.size(), 3u);
  EXPECT_FALSE(first.rewards[1].has_value());
  const SampleData& second = *SampleData::SampleDataMap.at(2);
  EXPECT_EQ(second.value, 0.0f);
  EXPECT_FALSE(second.reward.has_value());
  EXPECT_EQ(second.words, (std::vector<std::string>{""}));
  const SampleData& third = *SampleData::SampleDataList[2];
  EXPECT_FLOAT_EQ(third.value, 1000.25f);
  EXPECT_EQ(third.words, (std::vector<std::string>{"a", " b"}));
  EXPECT_FALSE(Tabrel::QX::TableLoadErrors::Any());
}

}  // namespace
