// A mode's field places its cards where the stage field would, so the effects (placed by the
// shared layout) land on the cards they belong to.

#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleCardActor.h"
#include "battle/BattleFieldPainter.h"
#include "battle/BattleFixture.h"
#include "battle/Raid_TopCanvas.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "ui/ScreenBuilder.h"

namespace {

class ModeFieldDrawTest : public test::BattleFixture {};

TEST_F(ModeFieldDrawTest, TheRaidsCardsStandOnTheStageFieldsLayout) {
  battle.Uninstall();
  engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 27});
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("ModeCanvas", 0);
  Raid_TopCanvas* field = ScreenBuilder::Make<Raid_TopCanvas>(canvas, "Raid_TopCanvas");
  RaidManager& raid = field->raid();
  harness.Step(8 * 60);
  ASSERT_TRUE(raid.leaderCard());
  engine::GameObject* world = field->gameObject()->FindChild("World");
  ASSERT_TRUE(world);
  int checked = 0;
  for (int i = 0; i < world->childCount(); ++i) {
    engine::GameObject* child = world->GetChild(i);
    auto* actor = child->activeSelf() ? child->GetComponent<BattleCardActor>() : nullptr;
    if (!actor) continue;
    const BattleCard* card = nullptr;
    if (raid.leaderCard() && raid.leaderCard()->id == actor->cardId) card = raid.leaderCard();
    for (BattleCard* enemy : raid.enemyCards())
      if (enemy->id == actor->cardId) card = enemy;
    if (!card) continue;
    // A swing leans the picture by at most 14 pixels.
    EXPECT_LE(std::fabs(child->transform().anchoredPosition().x - BattleFieldPainter::PixelX(card->x)),
              15.0f)
        << "card " << card->id;
    ++checked;
  }
  EXPECT_GE(checked, 2);
  engine::Clock::UseSystemClock();
}

}  // namespace
