/*
 * Checks who owns a battle card and who can reach the managers. Cards come from CardManager's
 * pools, are marked active by the test, go back through the return calls and are handed out again,
 * so the pool sizes show reuse. The later tests build a scene with a SystemManager and follow two
 * links through it, the current CardManager and the battle host, each of which must read null once
 * its object is gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/rules/shared/CardManager.h"

namespace {

TEST(CardPoolTest, SpawnsGrowThePoolOneCardAtATimeAndReuseReturnedCards) {
  CardManager cards;
  BattleCard* a = cards.SpawnFollowerCard();
  BattleCard* b = cards.SpawnFollowerCard();
  BattleCard* c = cards.SpawnFollowerCard();
  EXPECT_EQ(cards.followerPoolSize(), 3u);
  // Marks the three cards as followers in play before the return; the kind and the active flag are
  // set by hand here.
  for (BattleCard* card : {a, b, c}) {
    card->cardType = E_Card::myFollower;
    card->active = true;
  }
  cards.RetrunFollwerCardAll();
  cards.SpawnFollowerCard();
  cards.SpawnFollowerCard();
  // Two spawns after three returns take free cards, so the size stays 3; without reuse it would be
  // 5.
  EXPECT_EQ(cards.followerPoolSize(), 3u);
}

TEST(CardPoolTest, AnyEnemyKindReusesTheFreeEnemyCardsOldestReturnedFirst) {
  CardManager cards;
  BattleCard* boss = cards.SpawnEnemyCard(true);
  BattleCard* normal = cards.SpawnEnemyCard(false);
  boss->cardType = E_Card::bossEnemy;
  normal->cardType = E_Card::normalEnemy;
  boss->active = normal->active = true;
  // The normal card goes back first although it was spawned second, so order of return and order
  // of creation give different answers below.
  cards.ReturnEnemyCard(*normal);
  cards.ReturnEnemyCard(*boss);
  EXPECT_EQ(cards.SpawnEnemyCard(false), normal);
  EXPECT_EQ(cards.SpawnEnemyCard(true), boss);
  EXPECT_EQ(cards.enemyPoolSize(), 2u);
}

TEST(CardPoolTest, ReturningTellsTheHookOnceAndLeavesTheCampUnmadeWhenNeverSpawned) {
  CardManager cards;
  int returned = 0;
  cards.SetReturnHook([&](BattleCard&) { ++returned; });
  BattleCard* enemy = cards.SpawnEnemyCard();
  enemy->active = true;
  cards.enemyCards.push_back(enemy);
  cards.ReturnAllCards();
  // The second call finds nothing left to return, so the hook's count stays at 1.
  cards.ReturnAllCards();
  EXPECT_EQ(returned, 1);
  EXPECT_TRUE(cards.enemyCards.empty());
  EXPECT_FALSE(cards.campObject().active);
  EXPECT_EQ(cards.CardById(enemy->id), nullptr);
}

TEST(CardPoolTest, TheDestructionSwitchDestroysTheFreeEnemyCards) {
  CardManager cards;
  BattleCard* enemy = cards.SpawnEnemyCard();
  enemy->active = true;
  // The id is copied now because the card behind the pointer is gone after the switch. Ids are
  // compared rather than pointers, since a new card may get the old address.
  const int oldId = enemy->id;
  cards.SetDestructionOn();
  EXPECT_EQ(cards.enemyPoolSize(), 0u);
  EXPECT_NE(cards.SpawnEnemyCard()->id, oldId);
}

}  // namespace

#include "app/SystemManager.h"
#include "engine/GameObject.h"
#include "battle/rules/stage/StageBattle.h"
#include "player/NeighbourServices.h"
#include "support/Harness.h"

namespace {

// The system manager holds the running card manager for code that reaches it from outside the
// battle; a card manager that goes takes itself out, leaving a newer one in place.
TEST(CardPoolTest, TheSystemManagerHoldsTheLastCardManagerWhileItLives) {
  test::Harness harness;
  harness.BuildScene("Stage_v1", [](engine::Scene&) {
    engine::GameObject::Create("SystemManager")->AddComponent<SystemManager>();
  });
  EXPECT_EQ(CardManager::Instance(), nullptr);
  auto first = std::make_unique<CardManager>();
  EXPECT_EQ(CardManager::Instance(), first.get());
  {
    CardManager second;
    EXPECT_EQ(CardManager::Instance(), &second);
    // The older manager goes while the newer one is registered; clearing the link without checking
    // whose it is would lose the second.
    first.reset();
    EXPECT_EQ(CardManager::Instance(), &second);
  }
  EXPECT_EQ(CardManager::Instance(), nullptr);
}

}  // namespace

namespace {

// The battle reaches the system manager only while it lives: once it goes, the speed factors
// and switches are a bare battle's again (no dangling manager), and a new one takes over.
TEST(BattleHostTest, TheBattleFollowsTheSystemManagerOnlyWhileItLives) {
  test::Harness harness;
  SystemManager* system = nullptr;
  harness.BuildScene("Stage_v1", [&system](engine::Scene&) {
    system = engine::GameObject::Create("SystemManager")->AddComponent<SystemManager>();
  });
  ASSERT_EQ(NeighbourServices::battleHost(), system);
  StageBattle battle;
  battle.SetAutoBattle(true);
  EXPECT_TRUE(system->isAutoBattle);
  engine::GameObject::Destroy(system->gameObject());
  harness.Step();
  EXPECT_EQ(NeighbourServices::battleHost(), nullptr);
  // The true value was kept in the system manager, so the battle falls back to its own switch,
  // still false.
  EXPECT_FALSE(battle.isAutoBattle());
  battle.SetAutoBattle(true);
  EXPECT_TRUE(battle.isAutoBattle());
  SystemManager* next = engine::GameObject::Create("SystemManager")->AddComponent<SystemManager>();
  EXPECT_EQ(NeighbourServices::battleHost(), next);
  // The battle's own switch is true here, yet the new system manager's false is what it reports.
  EXPECT_FALSE(battle.isAutoBattle());
}

}  // namespace
