// The prologue comic, driven by taps and a drag at a fixed step.

#include <gtest/gtest.h>

#include "FrameTestKit.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "frame/Prologue.h"
#include "ui/ScreenBuilder.h"

namespace test {
namespace {

// Drives one comic on a canvas of its own, either through injected pointer input or by setting the
// phase directly. The phase number, nowNum, decides which pages, panels and buttons are active,
// and the tests read those flags back. Pointer helpers run a frame after the input so that the
// comic has handled it before anything is checked. At the last phase a handle on a track takes
// over from taps, and letting it go far enough sets isLoaded.
class PrologueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.BuildScene("Intro_v1", [](engine::Scene&) {});
    engine::GameObject* canvas = ScreenBuilder::CreateCanvas("PrologueCanvas", 20);
    prologue = ScreenBuilder::Make<Prologue>(canvas, "Prologue");
    prologue->SetPrologue([this] { ++completed; });
    Frame(harness);
  }
  // The panels shown, by index.
  std::vector<int> ShownPanels() const {
    // Only each panel's own flag is read, so a panel counts as shown even when its page is
    // inactive.
    std::vector<int> shown;
    for (int i = 0; i < Prologue::kPhaseCount; ++i)
      if (prologue->goSmall[i]->activeSelf()) shown.push_back(i);
    return shown;
  }
  void TapScreen() {
    // Canvas positions must be current before a local point is turned into a screen point, or the
    // tap could land where the comic was before the last change.
    engine::Canvas::ForceUpdateCanvases();
    // A corner of the comic, away from the skip button and the handle.
    engine::Vec2 at = ScreenPoint(prologue->imgBackground->transform(), {-600, 330});
    engine::Input::InjectPointerDown(at.x, at.y);
    engine::Input::InjectPointerUp(at.x, at.y);
    Frame(harness);
  }
  // Presses the handle and drags it to local x of its track, then lets go.
  void DragHandleTo(float x) {
    engine::Canvas::ForceUpdateCanvases();
    engine::Vec2 from = ScreenCentre(prologue->rtskip->gameObject());
    // The target is given in the track's space, the same space as the handle's anchored x, so 68
    // or 900 here means what it means to the comic.
    engine::Vec2 to = ScreenPoint(*prologue->rtskip->parent(), {x, 0});
    engine::Input::InjectPointerDown(from.x, from.y);
    Frame(harness);
    for (int step = 1; step <= 8; ++step) {
      // The drag is cut into eight equal moves with a frame each, so the handle sees a gradual
      // drag. Step 4 is halfway and step 8 is exactly the release point. The height stays that of
      // the press.
      engine::Input::InjectPointerMove(from.x + (to.x - from.x) * step / 8, from.y);
      Frame(harness);
    }
    engine::Input::InjectPointerUp(to.x, from.y);
    Frame(harness);
  }

  Harness harness;
  Prologue* prologue = nullptr;
  int completed = 0;
};

TEST_F(PrologueTest, StartsAtPhaseZeroWithThePageAndFirstPanel) {
  EXPECT_EQ(prologue->nowNum, 0);
  // The whole hierarchy is asked, because an inactive track hides the handle whatever the handle's
  // own flag says.
  EXPECT_FALSE(prologue->rtskip->gameObject()->activeInHierarchy());
  EXPECT_TRUE(prologue->goBig[0]->activeSelf());
  EXPECT_EQ(ShownPanels(), std::vector<int>{0});
  EXPECT_FALSE(prologue->skipBtn->activeSelf());
}

TEST_F(PrologueTest, TwoTapsWithinHalfASecondAdvanceOnePhase) {
  // Forty steps are more than half a second at sixty a second, so the first tap counts even if the
  // wait runs from the start.
  harness.Step(40);
  TapScreen();
  // This tap comes a frame after the accepted one and is dropped, which leaves the phase at 1.
  // After 31 more steps the half second is over and the next tap brings it to 2.
  TapScreen();
  EXPECT_EQ(prologue->nowNum, 1);
  harness.Step(31);
  TapScreen();
  EXPECT_EQ(prologue->nowNum, 2);
  EXPECT_EQ(ShownPanels(), (std::vector<int>{0, 1, 2}));
}

TEST_F(PrologueTest, PhasesShowTheirGroupPageAndSkipButton) {
  struct Case {
    int phase;
    int page;
    std::vector<int> panels;
    bool skip;
  };
  // Panels gather within a group and clear when the next one starts: phase 5 shows 3 to 5, while
  // 13 shows only 12 and 13. Jumping straight between these phases also proves that the display
  // depends on the phase alone and not on the ones passed through. From phase 24 there is nothing
  // left to skip.
  for (const Case& c : std::vector<Case>{{3, 0, {3}, true},
                                         {5, 0, {3, 4, 5}, true},
                                         {13, 0, {12, 13}, true},
                                         {19, 1, {18, 19}, true},
                                         {23, 2, {22, 23}, true},
                                         {24, 3, {24}, false}}) {
    prologue->SetPhase(c.phase);
    for (int page = 0; page < 4; ++page)
      EXPECT_EQ(prologue->goBig[page]->activeSelf(), page == c.page) << "phase " << c.phase;
    EXPECT_EQ(ShownPanels(), c.panels) << "phase " << c.phase;
    EXPECT_EQ(prologue->skipBtn->activeSelf(), c.skip) << "phase " << c.phase;
  }
}

TEST_F(PrologueTest, SkippingFromPhaseFiveShowsTheLastPage) {
  prologue->SetPhase(5);
  Frame(harness);
  TapOn(harness, prologue->skipBtn);
  // Skipping lands on the last phase, 26, and not on the first phase of the last page, so panels
  // 24 to 26 are all out at once. Two pages are active together here, unlike in the phases of the
  // table above.
  EXPECT_EQ(prologue->nowNum, 26);
  EXPECT_TRUE(prologue->goBig[3]->activeSelf());
  EXPECT_TRUE(prologue->goBig[4]->activeSelf());
  EXPECT_EQ(ShownPanels(), (std::vector<int>{24, 25, 26}));
  EXPECT_TRUE(prologue->goHand->activeSelf());
  EXPECT_FALSE(prologue->skipBtn->activeSelf());
  EXPECT_EQ(prologue->imgBackground->color(), (engine::Color{0, 0, 0, 1}));
}

TEST_F(PrologueTest, TapsAtTheLastPhaseStayThere) {
  prologue->SetPhase(26);
  prologue->OnClickScreen();
  EXPECT_EQ(prologue->nowNum, 26);
  // Phases outside the range are pulled to its nearer end: 99 becomes 26 and -4 becomes 0.
  prologue->SetPhase(99);
  EXPECT_EQ(prologue->nowNum, 26);
  prologue->SetPhase(-4);
  EXPECT_EQ(prologue->nowNum, 0);
}

TEST_F(PrologueTest, TheHandleOpensOnlyFromSixtyEight) {
  prologue->SetPhase(26);
  // The handle is placed directly and the end of the drag is called with an empty event, so the
  // decision rests on the handle's position alone. The limit is inclusive: 67.9 slides back to the
  // left end and 68 opens.
  prologue->rtskip->SetAnchoredPosition({67.9f, 0});
  engine::PointerEventData event;
  prologue->OnEndDrag(event);
  EXPECT_FALSE(prologue->isLoaded);
  EXPECT_FLOAT_EQ(prologue->rtskip->anchoredPosition().x, Prologue::kHandleLeft);
  prologue->rtskip->SetAnchoredPosition({68, 0});
  prologue->OnEndDrag(event);
  EXPECT_TRUE(prologue->isLoaded);
  EXPECT_FLOAT_EQ(prologue->rtskip->anchoredPosition().x, Prologue::kHandleRight);
}

TEST_F(PrologueTest, DraggingTheHandleIsClampedAndAShortDragFallsBack) {
  prologue->SetPhase(26);
  Frame(harness);
  DragHandleTo(30);
  EXPECT_FALSE(prologue->isLoaded);
  EXPECT_FLOAT_EQ(prologue->rtskip->anchoredPosition().x, Prologue::kHandleLeft);
  // The first drag fell back to the left end, so this one starts there again. It ends at the right
  // stop, not at 900.
  DragHandleTo(900);  // beyond the track's end
  EXPECT_TRUE(prologue->isLoaded);
  EXPECT_FLOAT_EQ(prologue->rtskip->anchoredPosition().x, Prologue::kHandleRight);
}

TEST_F(PrologueTest, TheHandleDoesNothingBeforeTheLastPhaseOrAfterTheSlide) {
  prologue->SetPhase(10);
  Frame(harness);
  // Without the active track the press would hit nothing and the test would pass for the wrong
  // reason. With it, the phase check itself has to refuse the drag.
  prologue->rtskip->parent()->gameObject()->SetActive(true);  // as if it showed early
  DragHandleTo(900);
  EXPECT_FALSE(prologue->isLoaded);
  EXPECT_FLOAT_EQ(prologue->rtskip->anchoredPosition().x, Prologue::kHandleLeft);
  prologue->SetPhase(26);
  DragHandleTo(900);
  ASSERT_TRUE(prologue->isLoaded);
  // Once loaded, the handle ignores a drag back, so the opening can't be undone.
  DragHandleTo(-900);
  EXPECT_FLOAT_EQ(prologue->rtskip->anchoredPosition().x, Prologue::kHandleRight);
}

// The scale is held between 0.7 and 1. A square screen stops at the lower end, 16:9 already
// reaches the upper one and anything wider stays there, while 1.5 falls in between. The function
// is static, so no scene is built.
TEST(PrologueScaleTest, ScaleFollowsTheAspectRatio) {
  EXPECT_FLOAT_EQ(Prologue::ScaleForAspect(16.0f / 9.0f), 1);
  EXPECT_NEAR(Prologue::ScaleForAspect(4.0f / 3.0f), 0.70, 0.01);
  EXPECT_NEAR(Prologue::ScaleForAspect(1.5f), 0.819, 0.001);
  EXPECT_FLOAT_EQ(Prologue::ScaleForAspect(1.0f), 0.7f);
  EXPECT_FLOAT_EQ(Prologue::ScaleForAspect(21.0f / 9.0f), 1);
}

}  // namespace
}  // namespace test
