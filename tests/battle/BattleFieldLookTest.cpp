// The battle field's look: a backdrop per map painted once, a bar on every fighting card, the
// leader named on its plate, no blank name plate on any card and a mode's clock shown whole
// before its fight starts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/rules/modes/TierBattleManager.h"
#include "battle/rules/shared/BattleCard.h"
#include "battle/views/modes/Raid_TopCanvas.h"
#include "battle/views/modes/TierBattle_TopCanvas.h"
#include "battle/views/shared/BattleBackdrop.h"
#include "battle/views/shared/BattleCardActor.h"
#include "battle/views/stage/Popup_Webtoon.h"
#include "battle/views/stage/StageBattleField.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/Navigations.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"

namespace {

class BattleFieldLookTest : public test::BattleFixture {
 protected:
  // The tier battle on a canvas of its own, in place of the fixture's stage battle.
  TierBattle_TopCanvas* OpenTierBattle() {
    battle.Uninstall();
    engine::GameObject* canvas = ScreenBuilder::CreateCanvas("ModeCanvas", 0);
    return ScreenBuilder::Make<TierBattle_TopCanvas>(canvas, "TierBattle_TopCanvas");
  }
};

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
  Raid_TopCanvas* field = OpenRaidField();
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
  TierBattle_TopCanvas* hud = OpenTierBattle();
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

// The card actors a field's world draws now whose face wears a name plate with nothing on it;
// `named` gains the foes (ids of the rules' own, not stand-ins) whose plate carries a name.
std::vector<int> BlankPlates(engine::GameObject* world, int& named) {
  std::vector<int> blank;
  for (int i = 0; world && i < world->childCount(); ++i) {
    engine::GameObject* child = world->GetChild(i);
    auto* actor = child->activeSelf() ? child->GetComponent<BattleCardActor>() : nullptr;
    if (!actor || !actor->face || !actor->face->gameObject()->activeSelf()) continue;
    if (!actor->face->namePlateShown()) continue;
    if (actor->face->textName->text().empty())
      blank.push_back(actor->cardId);
    else if (!actor->face->shown().isBoss() && actor->face->shown().cardType != E_Card::myFollower)
      ++named;
  }
  return blank;
}

TEST_F(BattleFieldLookTest, NoFightingCardWearsABlankNamePlateAndTierFoesAreNamed) {
  TierBattle_TopCanvas* hud = OpenTierBattle();
  TierBattleManager& tier = hud->tier();
  engine::GameObject* world = hud->gameObject()->FindChild("World");
  int named = 0;
  bool sawBoss = false;
  // From the stand-ins of the first frame to the boss's fall, a look every few frames.
  for (int frame = 0; frame < 60 * 60 && !tier.isResultShown; frame += 5) {
    harness.Step(5);
    EXPECT_EQ(BlankPlates(world, named), std::vector<int>{}) << "frame " << frame;
    sawBoss = sawBoss || tier.isBoss;
  }
  EXPECT_GT(named, 0);
  EXPECT_TRUE(sawBoss);
}

TEST_F(BattleFieldLookTest, NoRaidCardWearsABlankNamePlate) {
  Raid_TopCanvas* raidField = OpenRaidField();
  int named = 0;
  for (int frame = 0; frame < 8 * 60; frame += 10) {
    harness.Step(10);
    EXPECT_EQ(BlankPlates(raidField->gameObject()->FindChild("World"), named),
              std::vector<int>{})
        << "raid, frame " << frame;
  }
  engine::Clock::UseSystemClock();
}

TEST_F(BattleFieldLookTest, NoStageCardWearsABlankNamePlateAndStageFoesAreNamed) {
  battle.Uninstall();
  if (!Navigations::Instance()) Navigations::Create();
  engine::GameObject* stageCanvas = ScreenBuilder::CreateCanvas("StageCanvas", 0);
  auto* field = ScreenBuilder::Make<StageBattleField>(stageCanvas, "StageBattleField");
  ASSERT_TRUE(harness.StepUntil([&] { return field->webtoon->isShowing(); }, 5 * 60));
  field->webtoon->OnClickSkip();
  int named = 0;
  for (int frame = 0; frame < 40 * 60 && field->battle().report.kills < 3; frame += 10) {
    harness.Step(10);
    EXPECT_EQ(BlankPlates(field->goWorld, named), std::vector<int>{}) << "stage, frame " << frame;
  }
  // The stage's foes carry their enemy rows' names.
  EXPECT_GT(named, 0);
}

TEST_F(BattleFieldLookTest, TheTierClockShowsItsWholeTimeBeforeTheFight) {
  TierBattle_TopCanvas* hud = OpenTierBattle();
  harness.Step(2);
  ASSERT_EQ(hud->tier().gameState, 0);
  ASSERT_TRUE(hud->textTime);
  EXPECT_NE(hud->textTime->text(), "");
  EXPECT_NE(hud->textTime->text(), "0");
}

}  // namespace
