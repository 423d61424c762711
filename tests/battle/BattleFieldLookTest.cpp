// The battle field's look: a backdrop per map painted once, a bar on every fighting card, the
// leader named on its plate and a mode's clock shown whole before its fight starts.

#include <gtest/gtest.h>

#include <string>

#include "battle/BattleFixture.h"
#include "battle/rules/modes/TierBattleManager.h"
#include "battle/rules/shared/BattleCard.h"
#include "battle/views/modes/Raid_TopCanvas.h"
#include "battle/views/modes/TierBattle_TopCanvas.h"
#include "battle/views/shared/BattleBackdrop.h"
#include "battle/views/shared/BattleCardActor.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"

namespace {

class BattleFieldLookTest : public test::BattleFixture {};

TEST(BattleBackdropTest, EveryLookPaintsItsOwnPictureOnceAndMapsWrapOntoThem) {
  const int looks = BattleBackdrop::LookCount();
  for (int a = 1; a <= looks; ++a) {
    auto picture = BattleBackdrop::Picture(a);
    ASSERT_TRUE(picture && picture->isProcedural());
    // Asked again, the map gives the same kept picture: a field swaps, never repaints.
    EXPECT_EQ(BattleBackdrop::Picture(a), picture);
    EXPECT_EQ(BattleBackdrop::Picture(a + looks), picture) << "map " << a + looks;
    const engine::PixelImage painted = picture->Paint(64, 36);
    for (int b = a + 1; b <= looks; ++b)
      EXPECT_NE(BattleBackdrop::Picture(b)->Paint(64, 36).argb, painted.argb)
          << "looks " << a << " and " << b;
  }
  // Before the first map the field shows the first look.
  EXPECT_EQ(BattleBackdrop::Picture(0), BattleBackdrop::Picture(1));
}

TEST_F(BattleFieldLookTest, EveryFightingCardWearsABarAndTheLeaderItsName) {
  battle.Uninstall();
  engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 27});
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("ModeCanvas", 0);
  Raid_TopCanvas* field = ScreenBuilder::Make<Raid_TopCanvas>(canvas, "Raid_TopCanvas");
  RaidManager& raid = field->raid();
  harness.Step(8 * 60);
  ASSERT_TRUE(raid.leaderCard());
  ASSERT_FALSE(raid.myFollowerCard().empty());
  ASSERT_FALSE(raid.enemyCards().empty());
  engine::GameObject* world = field->gameObject()->FindChild("World");
  ASSERT_TRUE(world);
  int bars = 0;
  bool leaderNamed = false;
  for (int i = 0; i < world->childCount(); ++i) {
    engine::GameObject* child = world->GetChild(i);
    auto* actor = child->activeSelf() ? child->GetComponent<BattleCardActor>() : nullptr;
    if (!actor) continue;
    ASSERT_TRUE(actor->goHpBar);
    if (actor->goHpBar->activeSelf()) ++bars;
    if (actor->cardId == raid.leaderCard()->id)
      leaderNamed = actor->face && !actor->face->textName->text().empty();
  }
  // The leader, its heroes and the raid's boss, whose endless HP keeps its bar full.
  EXPECT_EQ(bars, 2 + static_cast<int>(raid.myFollowerCard().size()));
  EXPECT_TRUE(leaderNamed);
  engine::Clock::UseSystemClock();
}

// Actors drawn wholly inside a field's world, party and foes alike.
int ShownActors(engine::GameObject* field) {
  engine::GameObject* world = field->FindChild("World");
  int shown = 0;
  for (int i = 0; world && i < world->childCount(); ++i) {
    engine::GameObject* child = world->GetChild(i);
    if (!child->activeSelf() || !child->GetComponent<BattleCardActor>()) continue;
    const engine::Rect area = world->transform().worldRect();
    const engine::Rect card = child->transform().worldRect();
    if (card.x >= area.x && card.x + card.width <= area.x + area.width) ++shown;
  }
  return shown;
}

TEST_F(BattleFieldLookTest, TheTierFieldShowsItsFirstWaveFromTheFirstFrame) {
  battle.Uninstall();
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("ModeCanvas", 0);
  auto* hud = ScreenBuilder::Make<TierBattle_TopCanvas>(canvas, "TierBattle_TopCanvas");
  TierBattleManager& tier = hud->tier();
  harness.Step(2);
  ASSERT_EQ(tier.gameState, 0);
  ASSERT_TRUE(tier.enemyCards().empty());  // the rules' wave is not out yet
  ASSERT_TRUE(tier.leaderCard());
  const int party = 1 + static_cast<int>(tier.myFollowerCard().size());
  EXPECT_GT(ShownActors(hud->gameObject()), party + 3);
  // The real wave comes out beyond the edge: the line stays drawn while it marches up.
  ASSERT_TRUE(harness.StepUntil([&] { return !tier.enemyCards().empty(); }, 5 * 60));
  EXPECT_GT(ShownActors(hud->gameObject()), party + 3);
  // Once the real wave is in place its cards are drawn, not the stand-ins (ids below 0).
  harness.Step(90);
  engine::GameObject* world = hud->gameObject()->FindChild("World");
  for (int i = 0; i < world->childCount(); ++i) {
    auto* actor = world->GetChild(i)->GetComponent<BattleCardActor>();
    if (actor && actor->gameObject()->activeSelf()) {
      EXPECT_GE(actor->cardId, 0);
    }
  }
}

TEST_F(BattleFieldLookTest, TheTierClockShowsItsWholeTimeBeforeTheFight) {
  battle.Uninstall();
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("ModeCanvas", 0);
  auto* hud = ScreenBuilder::Make<TierBattle_TopCanvas>(canvas, "TierBattle_TopCanvas");
  harness.Step(2);
  ASSERT_EQ(hud->tier().gameState, 0);
  ASSERT_TRUE(hud->textTime);
  EXPECT_NE(hud->textTime->text(), "");
  EXPECT_NE(hud->textTime->text(), "0");
}

}  // namespace
