// A card's stamps: the boxes its grade uses, the price by locked boxes, the question before a
// high stamp is replaced, free stamps after an upgrade, and an unowned card that cannot change.

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "data/DatabaseCard/CardData.h"
#include "data/DatabaseGacha/StampAbilityData.h"
#include "data/DatabaseGacha/StampProbabilityData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "player/CardStampRules.h"

namespace {

// A card of that grade (and id) in stamp group 2; set by assignment, the rest left default.
DatabaseCard::CardData StampedCard(int grade) {
  DatabaseCard::CardData card;
  // The id equals the grade, so Own(3) in the cases below gives a grade 3 card.
  card.idx = grade;
  card.grade = grade;
  card.stamp_group_idx = 2;
  return card;
}

using playertest::RecordTest;
using Result = CardStampRules::ChangeResult;

// One stamp group with a single probability row and a single ability row makes a reroll
// predictable. The cases can then concentrate on which boxes change and what is paid.
class CardStampRulesTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    InitSlot();
    // The table manager loads the shipped tables; the test's rows replace them.
    engine::GameObject::Create("Tables")->AddComponent<TableDataManager>();
    playertest::ClearTables();
    // The stamp tables are static and are emptied separately from ClearTables, here and in
    // TearDown, so that the single rows added below stay the only candidates.
    ClearStampTables();
    playertest::AddCommon(127, "cardStampPrice", 5);
    // The price doubles with the number of locked boxes: 5 with none, then 10 for one, 20 for two
    // and so on up to 160 for five.
    for (int n = 1; n <= 5; ++n) playertest::AddCommon(127 + n, "cardStampPrice" + std::to_string(n), 5 << n);
    for (int grade = 1; grade <= 5; ++grade)
      playertest::Put(DatabaseCard::CardData::CardDataMap, DatabaseCard::CardData::CardDataList,
                      StampedCard(grade), grade);
    // All the weight of group 2 lies on stamp grade 1, so a new stamp cannot come out high and
    // trigger the question by chance.
    playertest::Put(DatabaseGacha::StampProbabilityData::StampProbabilityDataMap,
                    DatabaseGacha::StampProbabilityData::StampProbabilityDataList,
                    DatabaseGacha::StampProbabilityData{.idx = 1, .group_idx = 2, .grade_idx = 1,
                                                        .probability_value = 1000},
                    1);
    // This is the only ability in the group. A box that has been filled or rerolled is therefore
    // recognised by idx 5, and an untouched one by idx 0.
    playertest::Put(DatabaseGacha::StampAbilityData::StampAbilityDataMap,
                    DatabaseGacha::StampAbilityData::StampAbilityDataList,
                    DatabaseGacha::StampAbilityData{.idx = 5, .group_idx = 2, .status_idx = 2,
                                                    .status_unit = 1, .result_value = {1, 2, 3, 4, 5}},
                    5);
    UserInfoManager::user()->diceCount = BigInteger(100);
  }
  void TearDown() override {
    ClearStampTables();
    RecordTest::TearDown();
  }
  static void ClearStampTables() {
    DatabaseGacha::StampProbabilityData::StampProbabilityDataMap.clear();
    DatabaseGacha::StampProbabilityData::StampProbabilityDataList.clear();
    DatabaseGacha::StampAbilityData::StampAbilityDataMap.clear();
    DatabaseGacha::StampAbilityData::StampAbilityDataList.clear();
  }
  CardInfo& Own(int idx) {
    UserInfoManager::inventory().cards.emplace_back(idx, 1, 0);
    return UserInfoManager::inventory().cards.back();
  }
  // A stamp with a chosen grade and lock is placed directly, so a case can set up high or locked
  // boxes without rolling for them.
  static StampBoxInfo Filled(int grade, bool locked) {
    return StampBoxInfo{.idx = 5, .grade = grade, .value = 1, .isLocked = locked};
  }
};

TEST_F(CardStampRulesTest, AGradeTwoCardWithBothBoxesLockedCannotChange) {
  CardInfo& card = Own(2);
  EXPECT_EQ(CardStampRules::UsedBoxes(card), 2);
  EXPECT_EQ(CardStampRules::Price(card), 5);
  card.stamps[0] = Filled(1, true);
  EXPECT_EQ(CardStampRules::Price(card), 10);
  card.stamps[1] = Filled(1, true);
  // Both usable boxes are locked, so nothing is left to reroll and the price is 0. That is not a
  // free change: Check and Reroll answer AllLocked and the 100 dice remain.
  EXPECT_EQ(CardStampRules::Price(card), 0);
  EXPECT_EQ(CardStampRules::Check(card), Result::AllLocked);
  EXPECT_EQ(CardStampRules::Reroll(card), Result::AllLocked);
  EXPECT_EQ(UserInfoManager::user()->diceCount, BigInteger(100));
}

TEST_F(CardStampRulesTest, AHighStampAsksFirstUntilItIsLocked) {
  CardInfo& card = Own(3);
  card.stamps[1] = Filled(4, false);
  // The unlocked grade 4 stamp would be lost in a reroll, so the player is asked first. Locking
  // its box removes the risk, and the same check then answers Done.
  EXPECT_EQ(CardStampRules::Check(card), Result::AskFirst);
  EXPECT_TRUE(CardStampRules::ToggleLock(card, 1));
  EXPECT_EQ(CardStampRules::Check(card), Result::Done);
  EXPECT_EQ(CardStampRules::Reroll(card), Result::Done);
  EXPECT_EQ(UserInfoManager::user()->diceCount, BigInteger(90));  // one locked: cardStampPrice1
  EXPECT_EQ(card.stamps[0].idx, 5);
  EXPECT_EQ(card.stamps[1].grade, 4);  // kept
  // A grade 3 card uses boxes 0 to 2, so the reroll leaves the fourth box empty.
  EXPECT_EQ(card.stamps[3].idx, 0);    // beyond the grade
}

TEST_F(CardStampRulesTest, UpgradesFillEmptyBoxesWithinTheGrade) {
  CardInfo& three = Own(3);
  // A value of 1 fills the first box and leaves the second for a later upgrade.
  CardStampRules::FillEmptyStamp(three, 1);
  EXPECT_EQ(three.stamps[0].idx, 5);
  EXPECT_EQ(three.stamps[1].idx, 0);
  CardInfo& one = Own(1);
  // A value of 4 reaches past the single box of a grade 1 card. The grade sets the limit, so the
  // other boxes stay empty.
  CardStampRules::FillEmptyStamp(one, 4);
  EXPECT_EQ(one.stamps[0].idx, 5);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(one.stamps[i].idx, 0) << i;
}

TEST_F(CardStampRulesTest, AnUnownedCardShowsItsPriceButCannotChangeOrLock) {
  // The card is built at level 0 and is not added to the inventory, which makes it unowned. Its
  // price still comes from the tables, while changing and locking are both refused.
  CardInfo stranger(4, 0, 0);
  stranger.stamps[0] = Filled(2, false);
  EXPECT_EQ(CardStampRules::Price(stranger), 5);
  EXPECT_EQ(CardStampRules::Check(stranger), Result::NotOwned);
  EXPECT_FALSE(CardStampRules::ToggleLock(stranger, 0));
  EXPECT_FALSE(stranger.stamps[0].isLocked);
}

}  // namespace
