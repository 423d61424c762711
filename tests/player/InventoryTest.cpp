/*
 * Drives UserInfo::Inventory on the record held by UserInfoManager: mapping item ids to kinds,
 * granting cards and equipment, raising collection levels, finding troop cards and answering the
 * badge checks. The fixture subscribes to inventory changes and gathers what they announce as
 * newly owned. Saving is observed through TakeWrite, with StepSeconds moving the time on: a change
 * that may wait shows no write at first and one after 31 seconds, while a diamond grant shows it
 * straight away.
 */
#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "data/DatabaseCard/CollectionData.h"
#include "data/DatabaseEquipment/EquipmentCollectionData.h"
#include "player/RecordChanges.h"
#include "support/RecordedCalls.h"

namespace {

using playertest::RecordTest;

class InventoryTest : public RecordTest {
 protected:
  // TakeWrite uses up the write left by the set-up, so later calls tell only of the test's own
  // changes. Subscribing comes last, which keeps set-up changes out of the lists.
  void SetUp() override {
    RecordTest::SetUp();
    InitSlot();
    TakeWrite();
    StepSeconds(6);
    RecordedCalls::Instance().Clear();
    // The callback captures this, so the subscription must not outlive the fixture; TearDown ends
    // it with the number kept in heard.
    heard = RecordChanges::Subscribe({RecordChangeKind::inventory}, [this](const RecordChange& c) {
      newCards.insert(newCards.end(), c.newCards.begin(), c.newCards.end());
      newEquipment.insert(newEquipment.end(), c.newEquipment.begin(), c.newEquipment.end());
      // Counts announcements, not copies: a grant of three of one treasure adds 1.
      if (c.newTreasure) ++newTreasures;
    });
  }
  void TearDown() override {
    RecordChanges::Unsubscribe(heard);
    RecordTest::TearDown();
  }
  UserInfo::Inventory& inv() { return UserInfoManager::inventory(); }
  RecordedCalls& calls() { return RecordedCalls::Instance(); }
  // What the badges hear of first-owned items.
  int heard = 0;
  std::vector<int> newCards;
  std::vector<int> newEquipment;
  int newTreasures = 0;
  // Hands the row to both the map and the list, so that a lookup by idx and a walk over the rows
  // find the same collection.
  void AddCollection(int idx, std::vector<int> cards) {
    DatabaseCard::CollectionData row;
    row.idx = idx;
    row.card_idx = std::move(cards);
    playertest::Put(DatabaseCard::CollectionData::CollectionDataMap,
                    DatabaseCard::CollectionData::CollectionDataList, row, idx);
  }
  void AddEquipCollection(int idx, std::vector<int> items) {
    DatabaseEquipment::EquipmentCollectionData row;
    row.idx = idx;
    row.equip_idx = std::move(items);
    playertest::Put(DatabaseEquipment::EquipmentCollectionData::EquipmentCollectionDataMap,
                    DatabaseEquipment::EquipmentCollectionData::EquipmentCollectionDataList, row,
                    idx);
  }
};

TEST_F(InventoryTest, ItemKindsByIdRange) {
  struct Case {
    int idx;
    E_InventoryItemType kind;
  };
  // The ids sit at the edges of the ranges: 200 is still currency and 201 a weapon, 1045 is the
  // last card and 1046 nothing. Currency comes in two separate stretches, since 901 to 903 return
  // to it after the books.
  for (const Case& c : std::initializer_list<Case>{{-4, E_InventoryItemType::currency},
                                                   {0, E_InventoryItemType::currency},
                                                   {200, E_InventoryItemType::currency},
                                                   {201, E_InventoryItemType::weapon},
                                                   {300, E_InventoryItemType::weapon},
                                                   {301, E_InventoryItemType::horse},
                                                   {401, E_InventoryItemType::treasure},
                                                   {500, E_InventoryItemType::treasure},
                                                   {501, E_InventoryItemType::book},
                                                   {900, E_InventoryItemType::book},
                                                   {901, E_InventoryItemType::currency},
                                                   {903, E_InventoryItemType::currency},
                                                   {904, E_InventoryItemType::none},
                                                   {1000, E_InventoryItemType::none},
                                                   {1001, E_InventoryItemType::card},
                                                   {1045, E_InventoryItemType::card},
                                                   {1046, E_InventoryItemType::none}}) {
    EXPECT_EQ(UserInfo::Inventory::GetItemType(c.idx), c.kind) << c.idx;
  }
}

TEST_F(InventoryTest, NewCardWithOneCopyHasNoSpareWithMoreKeepsThemAll) {
  // Card items carry the card's number plus 1000, so item 1012 is card 12.
  inv().AddInventoryItem(InventoryItemInfo(1012, 1));
  ASSERT_NE(inv().GetCard(12), nullptr);
  EXPECT_EQ(inv().GetCard(12)->level, 1);
  // count holds spares only; the single copy became the card itself.
  EXPECT_EQ(inv().GetCard(12)->count, 0);
  EXPECT_EQ(inv().GetCard(12)->stamps.size(), 5u);
  EXPECT_EQ(newCards, std::vector<int>{12});
  inv().AddInventoryItem(InventoryItemInfo(1013, 3));
  EXPECT_EQ(inv().GetCard(13)->count, 3);  // as the rule stands: not 3 - 1
  // A card grant asks only for the delayed save, so nothing is written until the time has moved
  // on.
  EXPECT_FALSE(TakeWrite());
  StepSeconds(31);
  EXPECT_TRUE(TakeWrite());
}

TEST_F(InventoryTest, GrantingAPlaceholderCardOwnsItAnOwnedCardGetsSpares) {
  // A row at level 0 stands for a card not yet owned. The grant lifts it to level 1 and uses up
  // the copy, but since the row already exists nothing is announced as new.
  inv().cards.emplace_back(12, 0, 0);
  inv().AddCard(12, 1);
  EXPECT_EQ(inv().GetCard(12)->level, 1);
  EXPECT_EQ(inv().GetCard(12)->count, 0);
  inv().GetCard(12)->level = 2;
  inv().AddCard(12, 1);
  EXPECT_EQ(inv().GetCard(12)->count, 1);
  // A negative count takes spares away again.
  inv().AddCard(12, -1);
  EXPECT_EQ(inv().GetCard(12)->count, 0);
  EXPECT_TRUE(newCards.empty());
  // Card number 0 is refused and adds no row, so the list keeps its single entry.
  inv().AddCard(0, 5);
  EXPECT_EQ(inv().cards.size(), 1u);
}

TEST_F(InventoryTest, EquipmentEntersItsListByKind) {
  inv().AddInventoryItem(501, BigInteger(1));
  inv().AddInventoryItem(401, BigInteger(3));
  inv().AddInventoryItem(201, BigInteger(1));
  inv().AddInventoryItem(301, BigInteger(2));
  // The spare rule differs by kind. Books and treasures use up one copy on first receipt, so 1
  // leaves 0 and 3 leaves 2, while weapons and horses keep the full count, 1 and 2.
  EXPECT_EQ(inv().GetInventoryItem(E_InventoryItemType::book, 501)->count, 0);
  EXPECT_EQ(inv().GetInventoryItem(E_InventoryItemType::book, 501)->level, 1);
  EXPECT_EQ(inv().GetInventoryItem(E_InventoryItemType::treasure, 401)->count, 2);
  EXPECT_EQ(inv().GetInventoryItem(E_InventoryItemType::weapon, 201)->count, 1);
  EXPECT_EQ(inv().GetInventoryItem(E_InventoryItemType::horse, 301)->count, 2);
  // Books and treasures live in the same list and raise the same announcement, hence 2 for both.
  EXPECT_EQ(inv().treasures.size(), 2u);
  EXPECT_EQ(newTreasures, 2);
  EXPECT_EQ(newEquipment, (std::vector<int>{201, 301}));
  // A placeholder entry is owned by the grant and gets the whole count.
  inv().weapons.push_back({205, 0, 0, 0});
  inv().AddInventoryItem(205, BigInteger(2));
  EXPECT_EQ(inv().GetInventoryItem(E_InventoryItemType::weapon, 205)->level, 1);
  EXPECT_EQ(inv().GetInventoryItem(E_InventoryItemType::weapon, 205)->count, 2);
}

TEST_F(InventoryTest, ItemsOfNoKindChangeNothingAndDiamondsSaveAtOnce) {
  // Comparing the whole record as text catches a change in any field it serialises, not just in
  // the item lists.
  std::string before = UserInfoManager::Instance()->userInfo()->ToJsonText();
  inv().AddInventoryItem(950, BigInteger(1));
  inv().AddInventoryItem(1046, BigInteger(1));
  EXPECT_EQ(UserInfoManager::Instance()->userInfo()->ToJsonText(), before);
  EXPECT_FALSE(TakeWrite());
  // Although the record is unchanged, the grants still asked for the delayed save.
  StepSeconds(31);
  EXPECT_TRUE(TakeWrite());
  StepSeconds(6);
  inv().AddInventoryItem(101, BigInteger(50));
  EXPECT_TRUE(TakeWrite());
  EXPECT_EQ(UserInfoManager::user()->diaCount, BigInteger(50));
  // Currency is added as a BigInteger, so the int limit on item counts does not apply to gold.
  inv().AddInventoryItem(102, BigInteger::Pow(BigInteger(10), 40));
  EXPECT_EQ(UserInfoManager::user()->goldCount, BigInteger::Pow(BigInteger(10), 40));
}

TEST_F(InventoryTest, CountsBeyondTheIntRangeAreRefusedNotWrapped) {
  // 5,000,000,000 wrapped to 32 bits would become 705,032,704 copies. The grant is refused as a
  // whole instead, so not even a card row appears.
  inv().AddInventoryItem(1012, BigInteger(int64_t{5000000000}));
  EXPECT_EQ(inv().GetCard(12), nullptr);
  // The first grant lands exactly on the largest int, which is allowed; one more would overflow,
  // so it leaves the count as it was.
  inv().AddInventoryItem(201, BigInteger(2147483647));
  inv().AddInventoryItem(201, BigInteger(1));
  EXPECT_EQ(inv().GetInventoryItem(E_InventoryItemType::weapon, 201)->count, 2147483647);
  inv().AddCard(12, 2147483647);
  inv().AddCard(12, 5);
  EXPECT_EQ(inv().GetCard(12)->count, 2147483647);
  EXPECT_TRUE(harness.LogContains("would leave the int range"));
}

TEST_F(InventoryTest, CollectionLevelsOnlyRise) {
  inv().SetRelationship(7, 5);
  // The lower level is ignored, not stored, so 5 remains.
  inv().SetRelationship(7, 2);
  EXPECT_EQ(inv().GetRelationship(7)->level, 5);
  inv().SetEquipCollection(3, 1);
  EXPECT_EQ(inv().GetEquipCollection(3)->level, 1);
  EXPECT_EQ(inv().GetRelationship(8), nullptr);
  EXPECT_FALSE(TakeWrite());
  StepSeconds(31);
  EXPECT_TRUE(TakeWrite());
}

TEST_F(InventoryTest, TroopLookUps) {
  // nowTroop picks the troop and the slot then gives the card number. Slot 0 was given no card and
  // slot 8 lies past the last slot; both yield null.
  UserInfoManager::user()->nowTroop = 2;
  inv().troops[2].slots[1] = 12;
  inv().AddCard(12, 1);
  EXPECT_EQ(&inv().GetNowTroop(), &inv().troops[2]);
  EXPECT_EQ(inv().GetCardInNowTroop(1), inv().GetCard(12));
  EXPECT_EQ(inv().GetCardInNowTroop(0), nullptr);
  EXPECT_EQ(inv().GetCardInNowTroop(8), nullptr);
  // A troop number out of range falls back to troop 0 instead of indexing past the array.
  UserInfoManager::user()->nowTroop = 9;
  EXPECT_EQ(&inv().GetNowTroop(), &inv().troops[0]);
}

TEST_F(InventoryTest, BadgeTests) {
  AddCollection(1, {3, 4});
  EXPECT_FALSE(inv().IsExistRelationship());
  inv().AddCard(3, 1);
  inv().AddCard(4, 1);
  EXPECT_TRUE(inv().IsExistRelationship());  // enforcement 0 is above "not started" (-1)
  // Once level 0 is recorded, enforcement 0 no longer exceeds it, so the badge goes out. It
  // returns when both cards reach enforcement 1.
  inv().SetRelationship(1, 0);
  EXPECT_FALSE(inv().IsExistRelationship());
  inv().GetCard(3)->enforcement = 1;
  inv().GetCard(4)->enforcement = 1;
  EXPECT_TRUE(inv().IsExistRelationship());

  EXPECT_FALSE(inv().IsExistCompound());
  inv().GetCard(3)->count = 4;
  inv().GetCard(3)->enforcement = 5;
  EXPECT_TRUE(inv().IsExistCompound());

  // The set mixes a weapon and a book, and the badge stays off until both are owned.
  AddEquipCollection(1, {201, 501});
  inv().AddInventoryItem(201, BigInteger(1));
  EXPECT_FALSE(inv().IsExistEquipCollection());
  inv().AddInventoryItem(501, BigInteger(1));
  EXPECT_TRUE(inv().IsExistEquipCollection());
}

TEST_F(InventoryTest, TreasureBadgesAndAllAtMaximum) {
  for (int i = 0; i < 8; ++i) {
    playertest::AddTreasure(401 + i, 1, 3);
    playertest::AddTreasure(501 + i, 2, 3);
  }
  // The level 3 given here equals the last argument of AddTreasure above, which puts these items
  // at their maximum. Leaving out 405 shows that a missing item counts as not at maximum rather
  // than being passed over.
  for (int i = 0; i < 8; ++i)
    if (i != 4) inv().treasures.push_back({401 + i, 0, 3, 0});
  EXPECT_FALSE(inv().IsMaxAll(E_InventoryItemType::treasure));  // 405 never received
  inv().treasures.push_back({405, 0, 3, 0});
  EXPECT_TRUE(inv().IsMaxAll(E_InventoryItemType::treasure));
  // Books are judged apart from treasures despite the shared list, and none is owned yet.
  EXPECT_FALSE(inv().IsMaxAll(E_InventoryItemType::book));
  EXPECT_FALSE(inv().IsExistTreasure());
  inv().AddInventoryItem(502, BigInteger(3));  // level 1 with 2 spares
  // Without an argument the check covers both kinds. Item 502 is a book, so asking for treasures
  // alone still says no.
  EXPECT_TRUE(inv().IsExistTreasure());
  EXPECT_TRUE(inv().IsExistTreasure(E_InventoryItemType::book));
  EXPECT_FALSE(inv().IsExistTreasure(E_InventoryItemType::treasure));
}

}  // namespace
