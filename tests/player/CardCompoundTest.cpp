// Card compound: placing spare copies, auto fill leaving an incomplete set empty, the merge
// table's weighted grade, and a compound that removes the copies, grants the drawn cards and
// saves once at the press, or changes nothing.

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseGacha/CardMergeData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "player/CardCompound.h"
#include "player/RecordChanges.h"
#include "player/UserInfoManager.h"

namespace {

using playertest::RecordTest;
using DatabaseGacha::CardMergeData;
using Set = CardCompound::Set;

// The rows give two cards of grade 1, one of grade 2 and two of grade 4. The merge table starts
// empty, so a case that needs a draw adds its own rows first.
class CardCompoundTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    InitSlot();
    // The table manager loads the shipped tables; the test's rows replace them.
    engine::GameObject::Create("Tables")->AddComponent<TableDataManager>();
    playertest::ClearTables();
    // The merge table is emptied here on top of ClearTables, and again in TearDown. These maps and
    // lists are static, so rows left in them would change the weights in the next case.
    CardMergeData::CardMergeDataMap.clear();
    CardMergeData::CardMergeDataList.clear();
    AddCard(1, 1);
    AddCard(2, 1);
    // Card 3 is the only one of grade 2. A compound that results in rare therefore has one
    // possible card, and its outcome can be checked exactly.
    AddCard(3, 2);
    AddCard(4, 4);
    AddCard(5, 4);
  }
  void TearDown() override {
    CardMergeData::CardMergeDataMap.clear();
    CardMergeData::CardMergeDataList.clear();
    RecordTest::TearDown();
  }
  static void AddCard(int idx, int grade) {
    DatabaseCard::CardData card;
    card.idx = idx;
    card.grade = grade;
    playertest::Put(DatabaseCard::CardData::CardDataMap, DatabaseCard::CardData::CardDataList,
                    card, idx);
  }
  // The rate is a weight compared with the other rows of the same base grade, so a single row with
  // rate 1 is certain to win.
  static void AddMerge(int idx, int base, int result, int rate) {
    playertest::Put(CardMergeData::CardMergeDataMap, CardMergeData::CardMergeDataList,
                    CardMergeData{.idx = idx, .base_grade = base, .result_grade = result, .rate = rate},
                    idx);
  }
  // The card enters at level 1, and the spare copies are counted apart from the owned card itself.
  void Own(int idx, int spare) {
    UserInfoManager::inventory().cards.emplace_back(idx, 1, spare);
  }
  // An unowned card gives -1, which keeps it distinct from an owned card with no spare copies
  // left.
  int Spare(int idx) {
    const CardInfo* card = UserInfoManager::inventory().GetCard(idx);
    return card ? card->count : -1;
  }
};

TEST_F(CardCompoundTest, PlacingTakesOnlySpareCopiesOfOneGradeASet) {
  Own(1, 2);
  Own(3, 1);
  std::vector<Set> sets(2, Set{});
  EXPECT_TRUE(CardCompound::Place(sets, 1));
  EXPECT_TRUE(CardCompound::Place(sets, 1));
  // Both spare copies already sit in the first set. The third placement fails for want of copies,
  // although that set still has two free places.
  EXPECT_FALSE(CardCompound::Place(sets, 1));  // no copy left
  EXPECT_EQ(CardCompound::SpareLeft(sets, 1), 0);
  // The first set holds grade 1 cards, so the grade 2 card cannot join it and goes to the first
  // place of the second set.
  EXPECT_TRUE(CardCompound::Place(sets, 3));   // another grade: the second set
  EXPECT_EQ(sets[1][0], 3);
  EXPECT_FALSE(CardCompound::Place(sets, 2));  // not owned
}

TEST_F(CardCompoundTest, AutoFillLeavesAnIncompleteSetEmpty) {
  Own(1, 3);
  Own(2, 4);
  std::vector<Set> sets = CardCompound::AutoFill(E_Grade::normal, 3);
  // The seven copies fill one set as 1, 1, 1, 2. Three copies of card 2 remain, one fewer than a
  // set needs, so the second set is emptied again.
  EXPECT_EQ(sets[0], (Set{1, 1, 1, 2}));
  EXPECT_TRUE(CardCompound::IsEmpty(sets[1]));  // three copies taken back
  EXPECT_TRUE(CardCompound::IsEmpty(sets[2]));
}

TEST_F(CardCompoundTest, ResultGradeByWeightAmongTheBaseGradesRows) {
  AddMerge(1, 1, 1, 700);
  AddMerge(2, 1, 2, 300);
  AddMerge(7, 4, 4, 0);
  AddMerge(8, 4, 5, 0);
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    // Seeding twice with the same value lets the test read the number the draw is about to use.
    // The range is 1000 because the weights are 700 and 300: 699 still gives normal and 700 gives
    // rare.
    engine::Random::Seed(seed);
    int r = engine::Random::Range(0, 1000);
    engine::Random::Seed(seed);
    EXPECT_EQ(CardCompound::DrawResultGrade(E_Grade::normal), r < 700 ? E_Grade::normal : E_Grade::rare);
  }
  // Every weight 0: the first row of the grade decides.
  EXPECT_EQ(CardCompound::DrawResultGrade(static_cast<E_Grade>(4)), static_cast<E_Grade>(4));
  // Grade 3 has no merge rows at all, which is reported as none instead of falling back to a
  // grade.
  EXPECT_EQ(CardCompound::DrawResultGrade(static_cast<E_Grade>(3)), E_Grade::none);
}

TEST_F(CardCompoundTest, ACompoundHappensWhollyAtThePressWithOneSave) {
  AddMerge(1, 1, 2, 1);
  Own(1, 5);
  Own(2, 3);
  // The two full sets use five copies of card 1 and three of card 2, exactly what is owned. The
  // empty third set is passed over and does not block the compound.
  std::vector<Set> sets = {Set{1, 1, 1, 1}, Set{1, 2, 2, 2}, Set{}};
  int immediate = 0, later = 0;
  // This listener stands in for the one that saves, and sorts each report by whether it would be
  // saved at once. One call counts once, however many changes it carries.
  struct Watch : IRecordChanges {
    int* now;
    int* later;
    void OnRecordChanges(const std::vector<RecordChange>& changes) override {
      if (UserInfoManager::SavesAtOnce(changes)) { ++*now; } else { ++*later; }
    }
  } watch;
  watch.now = &immediate;
  watch.later = &later;
  IRecordChanges* before = RecordChanges::listener();
  RecordChanges::SetListener(&watch);
  std::vector<int> results;
  CardCompound::Result result = CardCompound::Compound(sets, results);
  // The former listener goes back before the first assertion. ASSERT_EQ returns from the test on
  // failure, which would otherwise leave the record pointing at a destroyed local object.
  RecordChanges::SetListener(before);
  ASSERT_EQ(result, CardCompound::Result::Done);
  EXPECT_EQ(immediate, 1);
  EXPECT_EQ(results, (std::vector<int>{3, 3}));  // the only rare card
  EXPECT_EQ(Spare(1), 0);
  EXPECT_EQ(Spare(2), 0);
  EXPECT_EQ(Spare(3), 1);  // new at level 1, then one spare copy
  EXPECT_TRUE(CardCompound::IsEmpty(sets[0]));
  EXPECT_TRUE(CardCompound::IsEmpty(sets[1]));
}

TEST_F(CardCompoundTest, RefusalsChangeNothing) {
  Own(1, 6);
  std::vector<int> results;
  // One partly filled set refuses the whole press, even though the first set is full and could be
  // compounded alone.
  std::vector<Set> partly = {Set{1, 1, 1, 1}, Set{1, 0, 0, 0}};
  EXPECT_EQ(CardCompound::Compound(partly, results), CardCompound::Result::PartlyFilled);
  std::vector<Set> none = {Set{}, Set{}};
  EXPECT_EQ(CardCompound::Compound(none, results), CardCompound::Result::NothingFull);
  std::vector<Set> noRows = {Set{1, 1, 1, 1}};  // no merge row for normal
  EXPECT_EQ(CardCompound::Compound(noRows, results), CardCompound::Result::NoDraw);
  // A failed draw leaves the cards in their places and the copies in the inventory, so the player
  // can press again with the same sets.
  EXPECT_EQ(noRows[0], (Set{1, 1, 1, 1}));
  EXPECT_EQ(Spare(1), 6);
  EXPECT_TRUE(results.empty());
}

}  // namespace
