// The followers on the field keep the cards they took the field with while the inventory under
// them changes: a draw that grows the card list or a sort that reorders it.

#include <gtest/gtest.h>

#include <utility>

#include "battle/BattleFixture.h"
#include "data/TableDataManager.h"
#include "engine/Log.h"

namespace {

class FollowerCardTest : public test::BattleFixture {};

TEST_F(FollowerCardTest, FollowersKeepTheirCardsWhenTheInventoryMovesUnderThem) {
  battle.Begin();
  ASSERT_TRUE(RunUntil([&] { return battle.myFollowerCard().size() == 2; }, 10));
  std::vector<CardInfo>& cards = record().inventory.cards;
  struct Change {
    const char* name;
    void (*apply)(std::vector<CardInfo>&);
  };
  const Change changes[] = {
      {"reordered", [](std::vector<CardInfo>& list) { std::swap(list[0], list[1]); }},
      {"grown", [](std::vector<CardInfo>& list) { list.reserve(list.capacity() * 4 + 16); }},
  };
  for (const Change& change : changes) {
    change.apply(cards);
    for (int idx : {1, 4}) {
      auto skill = TableDataManager::Instance()->GetSkillDataWithCardIdx(idx);
      ASSERT_TRUE(skill) << idx;
      BattleCard* follower = battle.GetCardObjectByInfo(skill);
      ASSERT_NE(follower, nullptr) << change.name << " " << idx;
      ASSERT_TRUE(follower->item);
      EXPECT_EQ(follower->item->idx, follower->baseData.idx) << change.name;
    }
  }
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
}

}  // namespace
