// Stage navigation, the level curve, card prices and caps, and raid reward bands, including
// the rows that are missing.

#include "data/DatabaseStage/StageData.h"
#include "data/DatabaseUser/PlayerExpData.h"
#include "data/ManagerTest.h"

namespace {

class StageAndPriceTest : public test::ManagerTest {};

// Maps a null stage to -1, so that a found stage and a missing one can both be checked as plain
// numbers without dereferencing null.
int Id(const std::shared_ptr<DatabaseStage::StageData>& stage) {
  return stage ? stage->idx : -1;
}

TEST_F(StageAndPriceTest, NextStageWithinAndAcrossChapters) {
  TableDataManager& table = Build("stages");
  EXPECT_EQ(Id(table.GetNextStage(1)), 2);
  EXPECT_EQ(Id(table.GetNextStage(30)), 31);  // chapter 2, stage 15 -> chapter 3, stage 1
  // The table does have a row 46, but the open stages end at 45, so the next row must not be
  // offered.
  EXPECT_EQ(Id(table.GetNextStage(45)), -1);  // the last stage of the last chapter
  EXPECT_EQ(Id(table.GetNextStage(0)), -1);
  EXPECT_EQ(Id(table.GetNextStageByNumber(2, 15)), 31);
  EXPECT_EQ(Id(table.GetNextStageByNumber(1, 1)), 2);
  // Reaching the end, or asking from index 0, is an ordinary answer of "no next stage" and is not
  // logged as an error.
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
}

TEST_F(StageAndPriceTest, NextStageOfAStageThatIsNotThereIsNullWithAnError) {
  TableDataManager& table = Build("stages");
  EXPECT_EQ(table.GetNextStageByNumber(5, 1), nullptr);
  EXPECT_TRUE(LoggedError("no stage 1 in chapter 5"));
}

TEST_F(StageAndPriceTest, LastStageOfChapter) {
  TableDataManager& table = Build("stages");
  EXPECT_FALSE(table.IsLastStageOfChapter(14));
  EXPECT_TRUE(table.IsLastStageOfChapter(15));
  EXPECT_TRUE(table.IsLastStageOfChapter(30));
  // This count has to stand before the calls for rows 46 and 99, because both of those log errors.
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
  // Row 46 is the table's last row: nothing follows it.
  EXPECT_TRUE(table.IsLastStageOfChapter(46));
  EXPECT_TRUE(LoggedError("stage 46 is the last of the table"));
  EXPECT_FALSE(table.IsLastStageOfChapter(99));
  EXPECT_TRUE(LoggedError("no stage row 99"));
}

TEST_F(StageAndPriceTest, OpenStagesEndAtTheLastStageIdx) {
  TableDataManager& table = Build("stages");
  EXPECT_EQ(Id(table.GetLastStage()), 45);  // chapter 3, stage 15
  EXPECT_TRUE(table.IsOutOfStage(3, 16));
  EXPECT_TRUE(table.IsOutOfStage(4, 1));
  EXPECT_FALSE(table.IsOutOfStage(3, 15));
  // The chapter is compared before the stage number. Chapter 1 lies before the last open chapter,
  // so even stage 20 is not out, although that chapter ends at stage 15.
  EXPECT_FALSE(table.IsOutOfStage(1, 20));
  EXPECT_TRUE(table.IsHigherStage(10, 9));
  // The comparison is strict: a stage is not higher than itself.
  EXPECT_FALSE(table.IsHigherStage(10, 10));
  EXPECT_FALSE(table.IsHigherStage(10, 11));
}

TEST_F(StageAndPriceTest, WithoutTheLastStageIdxNothingIsOutAndTheErrorIsLogged) {
  TableDataManager& table = Build("levels");
  EXPECT_EQ(table.GetLastStage(), nullptr);
  // With no last stage to compare with, the check lets every stage through instead of locking the
  // player out.
  EXPECT_FALSE(table.IsOutOfStage(9, 9));
  EXPECT_TRUE(LoggedError("no common value \"lastStageIdx\""));
}

TEST_F(StageAndPriceTest, LevelUpExperience) {
  TableDataManager& table = Build("levels");
  EXPECT_EQ(table.GetLevelupExp(1), BigInteger(100));
  // The cost of leaving a level stands in the row of the next one: GetLevelupExp(2) is 250, which
  // is the exp_need of row 3 below.
  EXPECT_EQ(table.GetLevelupExp(2), BigInteger(250));
  // Thirty digits don't fit a 64-bit integer, so the value has to go from text to BigInteger
  // without passing through a built-in number type.
  EXPECT_EQ(table.GetLevelupExp(3), BigInteger::Parse("123456789012345678901234567890"));
  EXPECT_EQ(table.GetLevelupExp(5), BigInteger(2147483647));  // the top level
  EXPECT_EQ(table.GetUserMaxLevel(), 5);
  ASSERT_NE(table.GetLevelupData(3), nullptr);
  EXPECT_EQ(table.GetLevelupData(3)->exp_need, "250");
  EXPECT_EQ(table.GetLevelupData(6), nullptr);
  // The top level and the missing row 6 are expected answers and log nothing. The count comes
  // before the unreadable row 5, which returns the same 2147483647 but does log an error.
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
  // Row 5 holds "lots": no level can be bought with that.
  EXPECT_EQ(table.GetLevelupExp(4), BigInteger(2147483647));
  EXPECT_TRUE(LoggedError("which is not a whole number"));
}

TEST_F(StageAndPriceTest, AnEmptyLevelTableHasNoLevelToReach) {
  TableDataManager& table = Build("emptylevels");
  EXPECT_EQ(table.GetUserMaxLevel(), 0);
  EXPECT_TRUE(LoggedError("the experience table is empty"));
  // With no rows, the answer is the same unreachable amount as at the top level, not 0, which
  // would make levelling free.
  EXPECT_EQ(table.GetLevelupExp(1), BigInteger(2147483647));
}

TEST_F(StageAndPriceTest, CardPricesClampGradeEnforcementAndLevel) {
  TableDataManager& table = Build("levels");
  struct Case {
    int grade, enforcement;
    int price, count, maxLevel;
  };
  // Grades below 1 use grade 1, so {-3, 1} gives the price 20 of grade 1 at enforcement 1. An
  // enforcement of -1 counts as 0, and 9 falls back to the highest one, giving 60.
  const Case cases[] = {
      {1, 0, 10, 1, 20}, {0, 0, 10, 1, 20},   {-3, 1, 20, 2, 30},
      {1, 9, 60, 6, 80}, {3, -1, 300, 3, 40}, {7, 5, 5000, 9, 120},
  };
  for (const Case& c : cases) {
    // A failed EXPECT does not end the loop, so the trace names the grade and enforcement that a
    // failure belongs to.
    SCOPED_TRACE(std::to_string(c.grade) + "/" + std::to_string(c.enforcement));
    EXPECT_EQ(table.GetCardEnforcementUpPrice(c.grade, c.enforcement), BigInteger(c.price));
    EXPECT_EQ(table.GetCardEnforcementUpCount(c.grade, c.enforcement), c.count);
    EXPECT_EQ(table.GetMaxLevel(c.grade, c.enforcement), c.maxLevel);
  }
  EXPECT_EQ(table.GetCardLevelUpPrice(7, 150), BigInteger(5120));
  // Both arguments lie below their ranges here, and the price still comes from a real row. The
  // level is clamped as well as the grade.
  EXPECT_EQ(table.GetCardLevelUpPrice(0, 0), BigInteger(11));
  EXPECT_EQ(table.GetCardLevelUpPrice(3, 50), BigInteger(350));
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
}

TEST_F(StageAndPriceTest, AMissingPriceRowCannotBePaidAndAMissingCapAllowsNoLevel) {
  TableDataManager& table = Build("levels");
  // The fallbacks point in opposite directions so that both refuse: prices and counts become the
  // largest int, while the level cap becomes 0. A price of 0 would give the upgrade away.
  EXPECT_EQ(table.GetCardEnforcementUpPrice(2, 0), BigInteger(2147483647));
  EXPECT_EQ(table.GetCardEnforcementUpCount(2, 0), 2147483647);
  EXPECT_EQ(table.GetMaxLevel(2, 0), 0);
  EXPECT_TRUE(LoggedError("no card grade row 200"));
  EXPECT_EQ(table.GetCardLevelUpPrice(2, 10), BigInteger(2147483647));
  // The row keys start with the grade: grade 2 with enforcement 0 is row 200, and grade 2 with
  // level 10 is row 2010.
  EXPECT_TRUE(LoggedError("no card level row 2010"));
}

TEST_F(StageAndPriceTest, RaidRewardBands) {
  TableDataManager& table = Build("levels");
  // The pairs sit on the band edges, and both ends belong to the band: 2 and 10 each give 500,
  // while 11 already gives 200.
  const std::pair<int, int> cases[] = {{1, 1000},  {2, 500},  {10, 500}, {11, 200},
                                       {100, 200}, {201, 50}, {500, 50}};
  for (const auto& [ranking, amount] : cases) {
    std::optional<EquipmentInfo> reward = table.GetRaidReward(ranking);
    // ASSERT ends the test on an empty result, which the lines below would otherwise dereference.
    ASSERT_TRUE(reward) << ranking;
    EXPECT_EQ(reward->count, amount) << ranking;
    EXPECT_EQ(reward->enforcement, 0);
    EXPECT_EQ(reward->level, 0);
  }
  // Band 5 (1 to 5) comes after bands 1 and 2 in the file, which win.
  EXPECT_EQ(table.GetRaidReward(1)->idx, 1);
  // Ranking 3 lies both in the band from 2 to 10 and in the later one from 1 to 5. The first match
  // in file order decides, so reordering the rows would change rewards.
  EXPECT_EQ(table.GetRaidReward(3)->idx, 2);
  EXPECT_FALSE(table.GetRaidReward(150));  // between two bands
  // Rankings past the last band or below 1 give an empty result, not the nearest band's reward.
  EXPECT_FALSE(table.GetRaidReward(1001));
  EXPECT_FALSE(table.GetRaidReward(0));
}

}  // namespace
