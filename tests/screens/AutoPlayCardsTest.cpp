// The headless player's card task presses through the troop and collection screens.

#include "battle/rules/stage/StageBattle.h"
#include "autoplay/AutoPlay_Cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>


#include "app/InputManager.h"
#include "autoplay/AutoPlayCounters.h"
#include "autoplay/AutoPlayer.h"
#include "data/TableSetCache.h"
#include "engine/input/EventSystem.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Screen.h"
#include "player/CardInfo.h"
#include "player/UserInfoManager.h"
#include "screens/GameScenes.h"
#include "screens/ScreenCatalog.h"
#include "screens/growth/Popup_Enforcement.h"
#include "screens/growth/Popup_TroopFormationNew.h"
#include "player/CardGrowth.h"
#include "data/DatabaseCard/CardData.h"
#include "support/Harness.h"
#include "support/ScreenWorld.h"
#include "support/TaskSteps.h"
#include "ui/ScreenHost.h"
#include "ui/UiArt.h"

namespace {

// Every test starts the whole game, enters the stage and lets one task work the real screens.
// Results are read from the record and from the counters, which are shared by the process.
class AutoPlayCardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(test::ScreenWorld::StartGame(error)) << error;
    test::ScreenWorld::EnterStage();
    // The first frames let the stage settle. Counters are cleared after them, so what was counted
    // during the start does not leak into a test.
    harness.Step(2);
    AutoPlayCounters::Clear();
  }
  void TearDown() override { Tabrel::QX::TableSetCache::Clear(); }

  void Run(AutoPlayTask& task, AutoPlayer& player, int frames) {
    test::TaskSteps::Run(harness, task, player, frames);
  }

  test::Harness harness;
};

TEST_F(AutoPlayCardsTest, LevelsItsTroopsCardsThroughTheButtonsAndClosesAgain) {
  UserInfo& record = *UserInfoManager::Instance()->userInfo();
  record.user.AddCurrency(E_Currency::RedEnchantStone, 1000000);
  record.user.AddCurrency(E_Currency::BlueEnchantStone, 1000000);
  record.user.AddCurrency(E_Currency::GreenEnchantStone, 1000000);
  // The first card of the current troop is the one watched. A slot holding 0 is empty, and the
  // test would then have nothing to level.
  int first = record.inventory.GetNowTroop().slots[0];
  ASSERT_NE(first, 0);
  int before = record.inventory.GetCard(first)->level;
  // The player's hands only; its own thinking stays off.
  engine::GameObject* hands = engine::GameObject::Create("Hands");
  AutoPlayer* player = hands->AddComponent<AutoPlayer>();
  // A disabled player runs no tasks of its own, so the counts come from the one task that Run
  // drives.
  player->SetEnabled(false);
  AutoPlay_Cards task;
  harness.Step(60 * 22);  // the task waits a little after the start
  Run(task, *player, 60 * 40);
  EXPECT_GT(AutoPlayCounters::Get("bought", "cardLevelUp"), 0);
  // The stones would pay for far more, so this upper bound tests the limit per visit and not an
  // empty purse.
  EXPECT_LE(AutoPlayCounters::Get("bought", "cardLevelUp"), AutoPlay_Cards::kMaxLevelUpsPerVisit);
  EXPECT_GT(record.inventory.GetCard(first)->level, before);
  // Done and closed: nothing of the troop screen stays open.
  EXPECT_EQ(AutoPlayer::ShownOne<Popup_TroopFormationNew>(), nullptr);
}

TEST_F(AutoPlayCardsTest, UpgradesThroughTheConfirmationThenRerollsTheStamps) {
  UserInfo& record = *UserInfoManager::Instance()->userInfo();
  // A card with boxes left empty after the upgrade's free stamp.
  int first = 0;
  // Takes the first owned card whose table row exists and has grade 2 or higher. The null check
  // must come before the grade is read.
  for (const CardInfo& c : record.inventory.cards)
    if (c.isOn() && c.data() && c.data()->grade >= 2) {
      first = c.idx;
      break;
    }
  ASSERT_NE(first, 0);
  // The troop holds only this card, and no other card is owned to take its place.
  for (CardInfo& c : record.inventory.cards)
    if (c.idx != first) c.level = 0;
  std::vector<int>& slots = record.inventory.GetNowTroop().slots;
  // Slots hold card ids, with 0 for none, so the troop is emptied before the chosen card goes into
  // the first slot.
  std::fill(slots.begin(), slots.end(), 0);
  slots[0] = first;
  CardInfo& card = *record.inventory.GetCard(first);
  card.enforcement = 0;
  // All boxes start empty, so a stamp found in box 0 later must have come from the upgrade or a
  // reroll.
  card.stamps.assign(CardInfo::kStampCount, StampBoxInfo{});
  // Prices are computed from the card's present state, so enforcement has to be reset to 0 first.
  // Cap, copies and pearls below all come from this one result.
  CardGrowth::CardPrices p = CardGrowth::PricesOf(card);
  card.level = p.cap;  // at the cap: the upgrade comes first
  card.count = p.copiesNeeded;
  // Pearls are set to exactly one upgrade's price, and copies likewise, which fits the count of
  // exactly 1 expected below.
  record.user.pearlCount = p.upgradePrice;
  record.user.diceCount = BigInteger(100000);
  engine::GameObject* hands = engine::GameObject::Create("Hands");
  AutoPlayer* player = hands->AddComponent<AutoPlayer>();
  player->SetEnabled(false);
  AutoPlay_Cards task;
  harness.Step(60 * 22);
  Run(task, *player, 60 * 40);
  EXPECT_EQ(AutoPlayCounters::Get("bought", "cardUpgrade"), 1);
  EXPECT_EQ(card.enforcement, 1);
  EXPECT_NE(card.stamps[0].idx, 0);
  // The number of rerolls depends on the stamps drawn, so at least one is asked for. The dice
  // count must have dropped as proof that they were paid.
  EXPECT_GE(AutoPlayCounters::Get("bought", "cardStampReroll"), 1);
  EXPECT_LT(record.user.diceCount, BigInteger(100000));
  // Two screens were stacked, the upgrade popup over the troop screen, and both must be closed at
  // the end.
  EXPECT_EQ(AutoPlayer::ShownOne<Popup_Enforcement>(), nullptr);
  EXPECT_EQ(AutoPlayer::ShownOne<Popup_TroopFormationNew>(), nullptr);
}

TEST_F(AutoPlayCardsTest, SpendsNothingWithoutSpending) {
  UserInfo& record = *UserInfoManager::Instance()->userInfo();
  record.user.AddCurrency(E_Currency::RedEnchantStone, 1000000);
  // Balances are copied as text before the task runs, because the record itself goes on changing
  // during the fight.
  std::string stones = record.user.GetString(E_Currency::RedEnchantStone);
  std::string pearls = record.user.GetString(E_Currency::Pearl);
  engine::GameObject* hands = engine::GameObject::Create("Hands");
  AutoPlayer* player = hands->AddComponent<AutoPlayer>();
  player->SetEnabled(false);
  // The player can afford level-ups here, so this switch is what has to hold the task back.
  player->SetSpending(false);
  AutoPlay_Cards task;
  harness.Step(60 * 22);
  Run(task, *player, 60 * 30);
  EXPECT_EQ(AutoPlayCounters::Get("bought", "cardLevelUp"), 0);
  // Battle drops may add stones; nothing is paid.
  EXPECT_GE(record.user.GetString(E_Currency::RedEnchantStone).size(), stones.size());
  EXPECT_GE(record.user.GetString(E_Currency::RedEnchantStone), stones);
  // Pearls must match exactly, in contrast to the stones, which may grow.
  EXPECT_EQ(record.user.GetString(E_Currency::Pearl), pearls);
}

}  // namespace
