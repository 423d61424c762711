// A mode's field places its cards where the stage field would, so the effects (placed by the
// shared layout) land on the cards they belong to.

#include <gtest/gtest.h>

#include <cmath>

#include "battle/views/shared/BattleCardActor.h"
#include "battle/views/shared/BattleFieldPainter.h"
#include "battle/BattleFixture.h"
#include "battle/views/modes/Raid_TopCanvas.h"
#include "battle/views/modes/TierBattle_TopCanvas.h"
#include "data/DatabaseUser/UserTierData.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SdlRenderer.h"
#include "ui/ScreenBuilder.h"

namespace {

class ModeFieldDrawTest : public test::BattleFixture {};

TEST_F(ModeFieldDrawTest, TheRaidsCardsStandOnTheStageFieldsLayout) {
  Raid_TopCanvas* field = OpenRaidField();
  RaidManager& raid = field->raid();
  // Gives the raid eight seconds' worth of frames, at 60 a second, to bring the leader and the
  // boss onto the field.
  harness.Step(8 * 60);
  ASSERT_TRUE(raid.leaderCard());
  engine::GameObject* world = field->gameObject()->FindChild("World");
  ASSERT_TRUE(world);
  int checked = 0;
  for (int i = 0; i < world->childCount(); ++i) {
    engine::GameObject* child = world->GetChild(i);
    // World also holds children that are not cards, and hidden ones; both give a null actor and
    // are skipped.
    auto* actor = child->activeSelf() ? child->GetComponent<BattleCardActor>() : nullptr;
    if (!actor) continue;
    const BattleCard* card = nullptr;
    // An actor knows its card only by id, so the card is looked up among the leader and the
    // enemies. Actors of other cards find no match and are left out.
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
  // At least two matches are required, because a loop that matched nothing would otherwise pass.
  EXPECT_GE(checked, 2);
  engine::Clock::UseSystemClock();
}

// Whether the label shows its whole text at the smallest size it may draw it.
bool ShowsWhole(const engine::Text& label) {
  // Copies the label's own style, alignment and overflow modes, so that the layout breaks and cuts
  // the text as the label would. A label with best fit may shrink, so it is measured at its
  // minimum size; others are measured at their fixed size.
  engine::TextLayout::Settings s;
  s.fontSize = label.resizeTextForBestFit() ? label.resizeTextMinSize() : label.fontSize();
  s.bold = label.fontStyle() == engine::Text::FontStyle::Bold;
  s.alignment = label.alignment();
  s.wrap = label.horizontalOverflow() == engine::Text::HorizontalWrapMode::Wrap;
  s.truncate = label.verticalOverflow() == engine::Text::VerticalWrapMode::Truncate;
  const engine::Rect rect = label.rect();
  // The text is laid out again in the label's own rectangle, and fits tells whether it all found
  // room.
  return engine::TextLayout::Build(label.text(), s, {rect.width, rect.height}, 1).fits;
}

TEST_F(ModeFieldDrawTest, ThePromotionShowsBothTiersWholeNames) {
  battle.Uninstall();
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("ModeCanvas", 0);
  auto* hud = ScreenBuilder::Make<TierBattle_TopCanvas>(canvas, "TierBattle_TopCanvas");
  harness.Step(2);
  int shown = 0;
  for (const auto& row : DatabaseUser::UserTierData::UserTierDataList) {
    if (!row || row->idx < 1) continue;
    // Row idx is the tier reached, so the old tier is one below it: row 1 shows the step from 0 to
    // 1. Rows below 1 have no tier before them and are skipped. The old tier must be set before
    // ShowSuccess, which fills the labels from it.
    hud->tier().oldTier = row->idx - 1;
    hud->ShowSuccess();
    for (engine::Text* label : hud->textSuccessGrades) {
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(ShowsWhole(*label)) << "tier " << row->idx << ": " << label->text();
    }
    ++shown;
  }
  // Guards against a table that is empty or nearly so, with which the loop would pass without
  // checking much.
  EXPECT_GT(shown, 5);
  // The popup with the longest pair, left in the build folder.
  hud->tier().oldTier = 15;
  hud->ShowSuccess();
  std::string error;
  // Draws without a window. On failure the pointer is null and the reason is in error, which the
  // assertion prints.
  auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
  ASSERT_TRUE(renderer) << error;
  engine::DrawPass::DrawFrame(*renderer);
  std::string path = KINGDOMS_BATTLE_SCREENSHOT_PNG;
  // Replaces the last four characters, the .png ending, so that a path ending in battle.png would
  // become battle-tier-success.png and the picture does not overwrite the one at the original
  // path.
  path.replace(path.size() - 4, 4, "-tier-success.png");
  EXPECT_TRUE(renderer->SaveScreenshot(path, error)) << error;
}

}  // namespace
