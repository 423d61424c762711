// Weighted and uniform draws over the tables with the seeded shared random source: exact
// mapping of a draw to a row, counts over many draws, and error results where there is
// nothing to draw.

#include <cmath>
#include <map>
#include <set>

#include "core/InventoryItemInfo.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseStage/EnemyData.h"
#include "data/ManagerTest.h"
#include "engine/Random.h"

namespace {

// For a share of 0.5 the standard deviation over 20000 draws is about 0.0035, so the tolerance of
// 0.015 (300 draws) is more than four deviations wide. Lowering this count means widening the
// tolerance too.
constexpr int kDraws = 20000;

class DrawTest : public test::ManagerTest {
 protected:
  void SetUp() override { table = &Build("draws"); }

  // Expects count / kDraws within 0.015 of the share.
  static void ExpectShare(int count, double share) {
    // The cast matters: count / kDraws in integers would be 0 for any count below 20000.
    EXPECT_NEAR(static_cast<double>(count) / kDraws, share, 0.015);
  }

  // Set by SetUp for the "draws" data. Tests that call Reset() go on with the reference from their
  // next Build and leave this pointer alone.
  TableDataManager* table = nullptr;
};

TEST_F(DrawTest, AGachaDrawMapsTheRandomNumberToTheRowByRunningSum) {
  // Level 3 has rates 10, 0, 30 for cards 1, 2, 3: r 0-9 gives card 1, r 10-39 card 3.
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    // The same seed is set twice: once to learn which r comes first, then again so that the draw
    // sees the same r. This holds only while GetGachaCard makes Range(0, 40) its first use of the
    // random source. With sums 10, 10 and 40, r = 9 gives card 1 and r = 10 passes over card 2,
    // whose rate adds nothing, to card 3.
    engine::Random::Seed(seed);
    int r = engine::Random::Range(0, 40);
    engine::Random::Seed(seed);
    EXPECT_EQ(table->GetGachaCard(3), r < 10 ? 1 : 3) << "r = " << r;
  }
}

TEST_F(DrawTest, GachaCountsFollowTheRates) {
  std::map<int, int> cards;
  std::map<E_InventoryItem, int> weapons;
  std::map<E_InventoryItem, int> treasures;
  for (int i = 0; i < kDraws; ++i) {
    ++cards[table->GetGachaCard(3)];
    ++weapons[table->GetGachaWeapon(1)];
    ++treasures[table->GetGachaTresure()];
  }
  EXPECT_EQ(cards.count(2), 0u);  // rate 0 is never drawn
  // The shares are rate over total: 10 / 40 and 30 / 40.
  ExpectShare(cards[1], 0.25);
  ExpectShare(cards[3], 0.75);
  ExpectShare(weapons[E_InventoryItem::W5], 0.25);
  ExpectShare(weapons[E_InventoryItem::W6], 0.75);
  // Treasures ignore the level column.
  ExpectShare(treasures[E_InventoryItem::N1], 0.5);
  ExpectShare(treasures[E_InventoryItem::B2], 0.5);
  EXPECT_EQ(table->GetGachaHorse(1), E_InventoryItem::H2);
}

TEST_F(DrawTest, ALevelWithoutRowsGivesTheFallbacks) {
  // Each kind has its own fallback: 0 for cards, W1 for weapons, H1 for horses, and B8 for
  // treasures, which take no level and so fall back only when there is nothing at all to draw.
  EXPECT_EQ(table->GetGachaCard(9), 0);
  EXPECT_EQ(table->GetGachaWeapon(9), E_InventoryItem::W1);
  EXPECT_EQ(table->GetGachaHorse(9), E_InventoryItem::H1);
  Reset();
  TableDataManager& empty = Build("text", "Empty");
  EXPECT_EQ(empty.GetGachaTresure(), E_InventoryItem::B8);
}

TEST_F(DrawTest, StampGradesFollowTheirWeights) {
  std::map<int, int> grades;
  for (int i = 0; i < kDraws; ++i) {
    std::optional<StampBoxInfo> stamp = table->GetRandomStamp(1);
    ASSERT_TRUE(stamp);
    EXPECT_FALSE(stamp->isLocked);
    EXPECT_TRUE(stamp->idx == 11 || stamp->idx == 12);
    ++grades[stamp->grade];
  }
  // The five shares add up to 1, so every draw lands in one of these grades.
  ExpectShare(grades[1], 0.50);
  ExpectShare(grades[2], 0.25);
  ExpectShare(grades[3], 0.15);
  ExpectShare(grades[4], 0.07);
  ExpectShare(grades[5], 0.03);
}

TEST_F(DrawTest, AStampValueStepsFromTheGradesLowerBoundAndNeverReachesTheUpper) {
  // Group 2: grade 2 only; bounds 1.0 to 2.0 in steps of 0.25.
  std::set<float> values;
  // With four possible values, 2000 draws make it practically certain that each one turns up, so
  // the set can be compared whole.
  for (int i = 0; i < 2000; ++i) {
    std::optional<StampBoxInfo> stamp = table->GetRandomStamp(2);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->idx, 21);
    EXPECT_EQ(stamp->grade, 2);
    values.insert(stamp->value);
  }
  // (2.0 - 1.0) / 0.25 gives four steps, numbered 0 to 3, so the highest value is 1.0 + 3 * 0.25 =
  // 1.75. Quarters are exact in a float, which is why plain equality works here.
  EXPECT_EQ(values, (std::set<float>{1.0f, 1.25f, 1.5f, 1.75f}));
}

TEST_F(DrawTest, AGradeFiveStampTakesTheFifthBound) {
  // Grade 5 has no higher bound to step towards, so its value is fixed and every one of the draws
  // must give the same number.
  for (int i = 0; i < 50; ++i) {
    std::optional<StampBoxInfo> stamp = table->GetRandomStamp(5);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->grade, 5);
    EXPECT_FLOAT_EQ(stamp->value, 4.5f);
  }
}

TEST_F(DrawTest, AGroupWithoutWeightTakesTheFirstRowsGradeAndAZeroStepGivesTheLowerBound) {
  std::optional<StampBoxInfo> stamp = table->GetRandomStamp(7);
  ASSERT_TRUE(stamp);
  EXPECT_EQ(stamp->grade, 1);  // the first row of the whole table
  EXPECT_EQ(stamp->idx, 71);
  EXPECT_FLOAT_EQ(stamp->value, 0.5f);
  // The bad step is logged as an error, yet the stamp is still returned.
  EXPECT_TRUE(LoggedError("stamp ability 71 has a value step of 0 or less"));
}

TEST_F(DrawTest, StampDrawsThatCannotGiveAStampAreErrorResults) {
  // Grade 4 needs its own bound, the fourth, and the one above it, the fifth; that is why an
  // ability with 3 values cannot serve it.
  const std::pair<int, const char*> cases[] = {
      {3, "stamp group 3 has no ability to draw"},  // abilities missing
      {4, "stamp group 4 has no ability to draw"},  // neither grades nor abilities
      {8, "stamp grade 9 of group 8 is not 1 to 5"},
      {9, "stamp ability 91 has 3 result values; grade 4 needs 5"},
  };
  for (const auto& [group, message] : cases) {
    // Cleared for each group, so a message left by an earlier one cannot satisfy the check.
    harness.ClearLog();
    EXPECT_FALSE(table->GetRandomStamp(group)) << group;
    EXPECT_TRUE(LoggedError(message)) << message;
  }
}

TEST_F(DrawTest, RandomCardsByGradeAreUniformAmongThatGrade) {
  std::map<int, int> picks;
  for (int i = 0; i < kDraws; ++i) {
    auto card = table->GetRandomCardDataByGrade(E_Grade::specialRare);
    ASSERT_NE(card, nullptr);
    ++picks[card->idx];
  }
  EXPECT_EQ(picks.size(), 2u);
  ExpectShare(picks[4], 0.5);
  ExpectShare(picks[5], 0.5);

  std::map<int, int> any;
  // E_Grade::none lifts the grade filter: all six cards take part, each with a share of 1/6.
  for (int i = 0; i < kDraws; ++i) ++any[table->GetRandomCardDataByGrade(E_Grade::none)->idx];
  EXPECT_EQ(any.size(), 6u);
  for (int idx = 1; idx <= 6; ++idx) ExpectShare(any[idx], 1.0 / 6);
}

TEST_F(DrawTest, EitherOfTwoGrades) {
  std::set<int> seen;
  for (int i = 0; i < 500; ++i)
    seen.insert(table->GetRandomCardDataByGrade(E_Grade::rare, E_Grade::ultraRare)->idx);
  EXPECT_EQ(seen, (std::set<int>{3, 6}));
  // No card has the first grade, so the draw must settle on card 6, the one card of the second.
  EXPECT_EQ(table->GetRandomCardDataByGrade(E_Grade::superSpecialRare, E_Grade::ultraRare)->idx, 6);
  EXPECT_NE(table->GetRandomCardDataByGrade(E_Grade::none, E_Grade::ultraRare), nullptr);
}

TEST_F(DrawTest, AGradeNoCardHasIsAnErrorResultNotAnEndlessLoop) {
  EXPECT_EQ(table->GetRandomCardDataByGrade(E_Grade::superSpecialRare), nullptr);
  EXPECT_TRUE(LoggedError("no card of grade 4 to draw"));
  EXPECT_EQ(table->GetRandomCardDataByGrade(E_Grade::superSpecialRare, E_Grade::boss), nullptr);
  EXPECT_TRUE(LoggedError("no card of grade 4 or 7 to draw"));
  Reset();
  TableDataManager& empty = Build("text", "NoCards");
  // The list is emptied after Build, so the draw meets no rows whatever the build has loaded.
  DatabaseCard::CardData::CardDataList.clear();
  EXPECT_EQ(empty.GetRandomCardData(), nullptr);
  EXPECT_TRUE(LoggedError("no card rows to draw from"));
}

TEST_F(DrawTest, RandomCardItemsGiveACardOfTheirGrade) {
  for (int i = 0; i < 100; ++i) {
    // The item id less 1000 is the grade to draw from: 1003 asks for grade 3 and 1005 for grade 5,
    // which card 6 alone has. Ids that lead to no such grade, like 1006 or the currency 102, give
    // null.
    auto card = table->GetRandomCardByIii(InventoryItemInfo(1003, 1));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->grade, 3);
  }
  EXPECT_EQ(table->GetRandomCardByIii(InventoryItemInfo(1005, 1))->idx, 6);
  EXPECT_EQ(table->GetRandomCardByIii(InventoryItemInfo(1004, 1)), nullptr);  // no grade 4
  EXPECT_EQ(table->GetRandomCardByIii(InventoryItemInfo(1006, 1)), nullptr);
  EXPECT_EQ(table->GetRandomCardByIii(InventoryItemInfo(102, 1)), nullptr);
}

TEST_F(DrawTest, EnemiesOfAGroupAndRank) {
  std::map<int, int> normal;
  for (int i = 0; i < kDraws; ++i)
    ++normal[table->GetEnemyCardByGroupIdx(10, E_EnemyRank::normal)->idx];
  // With exactly two enemies seen, checking the share of one also settles the other.
  EXPECT_EQ(normal.size(), 2u);
  ExpectShare(normal[1001], 0.5);
  EXPECT_EQ(table->GetEnemyCardByGroupIdx(10, E_EnemyRank::boss)->idx, 1003);
  // A group without an enemy of the wanted rank gives null, so callers have to check before using
  // the row.
  EXPECT_EQ(table->GetEnemyCardByGroupIdx(11, E_EnemyRank::boss), nullptr);
  EXPECT_EQ(table->GetEnemyCardByGroupIdx(12, E_EnemyRank::normal), nullptr);
}

}  // namespace
