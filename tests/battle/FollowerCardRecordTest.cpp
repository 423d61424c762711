// A hero card placed in the battle keeps its own card, whatever happens to the record's card
// list afterwards: a card gained mid-battle (a draw, a first-clear reward) grows the list.

#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleFixture.h"
#include "battle/rules/shared/BattleCard.h"
#include "data/DatabaseCard/CardData.h"
#include "player/CardInfo.h"

namespace {

class FollowerCardRecordTest : public test::BattleFixture {};

TEST_F(FollowerCardRecordTest, PlacedHeroesKeepTheirCardsWhenTheCardListGrows) {
  record().inventory.cards.shrink_to_fit();
  battle.Begin();
  ASSERT_EQ(battle.myFollowerCard().size(), 2u);
  std::vector<int> placed;
  for (const BattleCard* card : battle.myFollowerCard()) {
    ASSERT_TRUE(card->item);
    placed.push_back(card->item->idx);
  }
  EXPECT_EQ(placed, (std::vector<int>{1, 4}));

  // Many new cards: the list moves, and other cards take the memory it left.
  for (const auto& row : DatabaseCard::CardData::CardDataList)
    if (row->idx != 1 && row->idx != 4) record().inventory.cards.emplace_back(row->idx, 1, 0);
  ASSERT_GT(record().inventory.cards.size(), 8u);
  std::vector<CardInfo> reuse(2, CardInfo(999, 9, 9));
  for (size_t i = 0; i < placed.size(); ++i)
    EXPECT_EQ(battle.myFollowerCard()[i]->item->idx, placed[i]);

  // Their skills still fire from their own rows, with nothing logged about unknown cards.
  Run(60);
  for (const auto& line : harness.log())
    EXPECT_EQ(line.text.find("no card row"), std::string::npos) << line.text;
  EXPECT_EQ(reuse[0].idx, 999);
}

}  // namespace
