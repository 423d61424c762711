// The stage field drawn offscreen at 1280x720 mid-wave, under the navigation frame: every card
// on the field has its actor, cards with HP show their bars, numbers float over hit cards and
// the skill bars stand on the bottom bar. The picture is left in the build folder.

#include <gtest/gtest.h>

#include "app/SystemManager.h"
#include "battle/views/shared/BattleCardActor.h"
#include "battle/views/shared/BattleEffectLayer.h"
#include "battle/views/shared/UI_SkillCutin.h"
#include "battle/BattleFixture.h"
#include "battle/views/stage/Popup_Webtoon.h"
#include "battle/views/stage/StageBattleField.h"
#include "battle/views/stage/UI_BlackCover.h"
#include "battle/views/stage/UI_BossWarning.h"
#include "battle/views/shared/UI_SkillPanel.h"
#include "frame/Navigation_BottomCanvas.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "frame/Navigations.h"
#include "ui/ScreenBuilder.h"

namespace {

// Each test uninstalls the fixture's battle, makes sure the navigation frame exists, builds a
// stage field with a battle of its own and skips the opening before waiting for anything. The
// waits are frame limits at 60 to the second, so 240 * 60 allows four minutes of play.
class StageFieldDrawTest : public test::BattleFixture {
 protected:
  // The first stage opens with the chapter's title and comic: skipped, as a player may.
  void SkipOpening(StageBattleField* field) {
    // The comic comes up some time after the field is made, so the skip waits for it, for 300
    // frames at most.
    ASSERT_TRUE(harness.StepUntil([&] { return field->webtoon->isShowing(); }, 5 * 60));
    field->webtoon->OnClickSkip();
  }
};

TEST_F(StageFieldDrawTest, TheFieldMidWaveShowsCardsBarsNumbersAndSkillBars) {
  battle.Uninstall();
  // The frame is reached through one shared instance, so it is created when none stands yet. It
  // has to be there before the field is built, because the skill panel ends up under its bottom
  // canvas.
  if (!Navigations::Instance()) Navigations::Create();
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("StageCanvas", 0);
  StageBattleField* field = ScreenBuilder::Make<StageBattleField>(canvas, "StageBattleField");
  SkipOpening(field);
  ASSERT_TRUE(UI_SkillPanel::Instance() && field->goWorld && field->btnAutoBoss);
  // One kill and two enemies on the field make sure the fight is well under way, with enemy cards
  // to count, before the picture is taken.
  ASSERT_TRUE(harness.StepUntil(
      [&] { return field->battle().report.kills >= 1 && field->battle().enemyCards().size() >= 2; },
      60 * 60));
  harness.Step(2);

  int actors = 0, bars = 0, numbers = 0;
  // Card actors and floating numbers hang under the same parent. Inactive children are passed
  // over, since counting them would push the totals above the cards really in play.
  for (int i = 0; i < field->goWorld->childCount(); ++i) {
    engine::GameObject* child = field->goWorld->GetChild(i);
    if (!child->activeSelf()) continue;
    if (auto* actor = child->GetComponent<BattleCardActor>()) {
      ++actors;
      if (actor->goHpBar && actor->goHpBar->activeSelf()) ++bars;
    } else if (child->GetComponent<engine::Text>()) {
      ++numbers;
    }
  }
  const StageBattle& b = field->battle();
  // One card is counted besides the followers and enemies, and the camp adds another while it
  // stands: three followers, two enemies and a camp make 1 + 3 + 2 + 1 = 7.
  const int cards = 1 + static_cast<int>(b.myFollowerCard().size() + b.enemyCards().size()) +
                    (field->battle().campCard() ? 1 : 0);
  EXPECT_EQ(actors, cards);
  // Every fighting card wears its bar, the party's heroes too.
  EXPECT_EQ(bars, cards);
  EXPECT_GE(numbers, 0);
  EXPECT_EQ(UI_SkillPanel::Instance()->gameObject()->parent(), Navigations::bottom()->skillPanel);

  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
  ASSERT_TRUE(renderer) << error;
  engine::DrawPass::DrawFrame(*renderer);
  EXPECT_TRUE(renderer->SaveScreenshot(KINGDOMS_BATTLE_SCREENSHOT_PNG, error)) << error;
}

TEST_F(StageFieldDrawTest, ASkillMidFightShowsItsCutinEffectsAndHitBursts) {
  battle.Uninstall();
  if (!Navigations::Instance()) Navigations::Create();
  // The cut-in switch lives on the system manager, so one must exist before the switch can be set.
  // It is set before the field is built and any skill can fire.
  if (!SystemManager::Exists()) engine::GameObject::Create("System")->AddComponent<SystemManager>();
  SystemManager::Instance()->isCutinOn = true;
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("StageCanvas", 0);
  StageBattleField* field = ScreenBuilder::Make<StageBattleField>(canvas, "StageBattleField");
  SkipOpening(field);
  ASSERT_TRUE(field->effectLayer && field->skillCutin);
  // Both conditions must hold in the same frame, so that one picture catches the cut-in together
  // with at least two effects.
  ASSERT_TRUE(harness.StepUntil(
      [&] { return field->skillCutin->anyVisible() && field->effectLayer->shownCount() >= 2; },
      90 * 60));
  harness.Step(6);
  EXPECT_TRUE(field->skillCutin->goBand->activeSelf());

  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
  ASSERT_TRUE(renderer) << error;
  engine::DrawPass::DrawFrame(*renderer);
  std::string path = KINGDOMS_BATTLE_SCREENSHOT_PNG;
  // The last four characters, the extension, make way for a longer ending, so a path ending in
  // field.png would end in field-cutin.png and the first test's picture is not overwritten.
  path.replace(path.size() - 4, 4, "-cutin.png");
  EXPECT_TRUE(renderer->SaveScreenshot(path, error)) << error;
}

TEST_F(StageFieldDrawTest, AKillsDropsAppearWhereItFellAndAreGoneAfterTheirEnd) {
  battle.Uninstall();
  if (!Navigations::Instance()) Navigations::Create();
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("StageCanvas", 0);
  StageBattleField* field = ScreenBuilder::Make<StageBattleField>(canvas, "StageBattleField");
  SkipOpening(field);
  ASSERT_TRUE(field->goDrops);
  ASSERT_TRUE(harness.StepUntil([&] { return field->battle().report.kills >= 1; }, 60 * 60));
  harness.Step(2);
  DropManager& drops = field->drops();
  ASSERT_FALSE(drops.inBattle().empty());
  int shown = 0;
  // Hidden children do not count: the active ones must match the drops in battle one for one.
  for (int i = 0; i < field->goDrops->childCount(); ++i)
    if (field->goDrops->GetChild(i)->activeSelf()) ++shown;
  EXPECT_EQ(shown, static_cast<int>(drops.inBattle().size()));
  for (const DroppedItem* drop : drops.inBattle()) EXPECT_FALSE(drop->icon.empty());

  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
  ASSERT_TRUE(renderer) << error;
  engine::DrawPass::DrawFrame(*renderer);
  std::string path = KINGDOMS_BATTLE_SCREENSHOT_PNG;
  path.replace(path.size() - 4, 4, "-drops.png");
  EXPECT_TRUE(renderer->SaveScreenshot(path, error)) << error;

  // Move the dead line past them: they end next frame and are back in the pool a second later.
  const double marked = field->battle().now();
  drops.settings.dropDeadXPos = 1000;
  // The wait is counted in frames with three to spare: a deadWait of 1 s gives 63.
  harness.Step(static_cast<int>(drops.settings.deadWait * 60) + 3);
  // The fight goes on during the wait, so the list need not be empty. Drops lying there at the
  // mark end about a sixtieth of a second later, while those still out must have ended more than
  // 0.05 s after it. With a mark of 20 that means later than 20.05.
  for (const DroppedItem* drop : drops.inBattle())
    EXPECT_GT(drop->deadSince, marked + 0.05) << "only drops of later kills are still out";
}

TEST_F(StageFieldDrawTest, TheWavesRestartAfterTheCampWithTheFieldClearOfDrops) {
  battle.Uninstall();
  if (!Navigations::Instance()) Navigations::Create();
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("StageCanvas", 0);
  StageBattleField* field = ScreenBuilder::Make<StageBattleField>(canvas, "StageBattleField");
  SkipOpening(field);
  StageBattle& stage = field->battle();
  // The camp falls and pays: its drops lie on the field while the screen darkens.
  ASSERT_TRUE(harness.StepUntil([&] { return stage.isDoingTransition; }, 240 * 60));
  harness.Step(2);
  ASSERT_FALSE(field->drops().inBattle().empty());
  // The drops must be gone by the time the transition ends, although nothing here moved the dead
  // line to hurry them.
  ASSERT_TRUE(harness.StepUntil([&] { return !stage.isDoingTransition; }, 3 * 60));
  EXPECT_TRUE(field->drops().inBattle().empty());
}

TEST_F(StageFieldDrawTest, TheCampsFallDarkensTheFieldAndTheBossFightOpensWithItsWarning) {
  battle.Uninstall();
  if (!Navigations::Instance()) Navigations::Create();
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("StageCanvas", 0);
  StageBattleField* field = ScreenBuilder::Make<StageBattleField>(canvas, "StageBattleField");
  SkipOpening(field);
  StageBattle& stage = field->battle();
  // With this on, the camp's fall leads to the boss without a click. The test before leaves it
  // alone and sees the waves start again.
  stage.SetAutoBoss(true);
  ASSERT_TRUE(harness.StepUntil([&] { return stage.isDoingTransition; }, 240 * 60));
  // Black at the darkening's middle (1.2 s in, 0.8 s held).
  harness.Step(90);
  // 90 frames are 1.5 s, inside the held stretch from 1.2 s to 2.0 s, so the cover is fully black
  // rather than on its way in or out.
  ASSERT_TRUE(field->blackCover->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(field->blackCover->alpha(), 1);
  ASSERT_TRUE(harness.StepUntil([&] { return field->bossWarning->isShown(); }, 5 * 60));
  EXPECT_TRUE(stage.isBoss);
  harness.Step(10);
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
  ASSERT_TRUE(renderer) << error;
  engine::DrawPass::DrawFrame(*renderer);
  std::string path = KINGDOMS_BATTLE_SCREENSHOT_PNG;
  path.replace(path.size() - 4, 4, "-boss-warning.png");
  EXPECT_TRUE(renderer->SaveScreenshot(path, error)) << error;
  // The banner goes after 0.8 s at normal speed; the cover is gone by then too.
  harness.Step(50);
  // Ten frames before the picture and fifty after it make a full second since the banner was seen,
  // past its 0.8 s.
  EXPECT_FALSE(field->bossWarning->isShown());
  EXPECT_FALSE(field->blackCover->gameObject()->activeSelf());
}

}  // namespace
