// The chapter opening pauses the stage, so it must lie over a screen the player left open:
// a tap in the middle of the screen lands on the comic, not on the screen below.

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/views/stage/Popup_ChapterTitle.h"
#include "battle/views/stage/Popup_Webtoon.h"
#include "battle/views/stage/StageBattleField.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "frame/Navigations.h"
#include "ui/ScreenBuilder.h"

namespace {

bool Inside(const engine::GameObject* object, const engine::GameObject* root) {
  for (; object; object = object->parent())
    if (object == root) return true;
  return false;
}

// A full-screen screen on the popups' layer, as the troop formation is.
class OpenScreen : public engine::Component {
 public:
  void Build(ScreenBuilder& ui) {
    ui.Root().Fill().Children([&] { ui.Image("Cover").Fill().Raycast(true); });
  }
};

class ChapterOpeningLayerTest : public test::BattleFixture {};

TEST_F(ChapterOpeningLayerTest, TheComicLiesOverAnOpenScreen) {
  battle.Uninstall();
  if (!Navigations::Instance()) Navigations::Create();
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("StageCanvas", 0);
  StageBattleField* field = ScreenBuilder::Make<StageBattleField>(canvas, "StageBattleField");
  ScreenBuilder::Make<OpenScreen>(ScreenBuilder::CreateCanvas("PopupCanvas", 500), "OpenScreen");
  ASSERT_TRUE(harness.StepUntil([&] { return field->webtoon->isShowing(); }, 5 * 60));
  harness.Step(3 * 60);
  engine::Graphic* hit = engine::GraphicRaycaster::Raycast({640, 360});
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(Inside(hit->gameObject(), field->webtoon->gameObject())) << hit->gameObject()->name();
}

}  // namespace
