// The data cover with its gauge and tip, the network spinner, and the timed
// loading cover of the stage scene.

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameTest.h"
#include "frame/Popup_Loading.h"
#include "frame/UI_DataLoading.h"

namespace {

class LoadingCoverTest : public test::FrameTest {
 protected:
  // Create returns the overlay that already exists, so calling this repeatedly in a test gives the
  // same object.
  UI_DataLoading* Cover() { return UI_DataLoading::Create(); }
};

TEST_F(LoadingCoverTest, TheFigureGrowsOnSquarerScreens) {
  struct Case {
    int width, height;
    float scale;
  };
  // The width to height ratios are 1.33, 1.25 and 1.78. Only 1.25 enlarges the figure, so the
  // limit lies between 1.25 and 1.33.
  for (Case c : {Case{1024, 768, 1.0f}, Case{1280, 1024, 1.2f}, Case{1280, 720, 1.0f}}) {
    BuildStage(InputManager::kStageScene);
    engine::Screen::SetSize(c.width, c.height);
    // The overlay outlives a scene build, so without this Create would return the one made for the
    // previous screen size. The step lets the destruction finish first.
    if (UI_DataLoading* old = UI_DataLoading::Instance()) {
      engine::GameObject::Destroy(old->loadingCanvas);
      harness.Step();
    }
    EXPECT_FLOAT_EQ(Cover()->trChar->localScale().x, c.scale) << c.width << "x" << c.height;
  }
}

TEST_F(LoadingCoverTest, TheBarShowsTheRateWhileTheGaugeKeepsItsHighest) {
  UI_DataLoading* cover = Cover();
  cover->StartGauge();
  cover->SetGauge(0.8f);
  cover->SetGauge(0.5f);
  EXPECT_FLOAT_EQ(cover->imgDataLoadingGauge->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(cover->rtLight->anchoredPosition().x, 1068);
  EXPECT_FLOAT_EQ(cover->gauge, 0.8f);
  harness.Step();
  // The frame goes on from the kept 0.8 and not from the 0.5 on display, so the bar jumps past
  // 0.8.
  EXPECT_GT(cover->imgDataLoadingGauge->fillAmount(), 0.8f);
}

// A later cover used to show full at once, whatever its own load did.
TEST_F(LoadingCoverTest, EveryDataCoverStartsFromEmptyAndFillsInASecond) {
  UI_DataLoading* cover = Cover();
  cover->StartGauge();
  // 70 frames are about 1.17 s, enough to pass the one second a full gauge takes.
  harness.Step(70);
  EXPECT_FLOAT_EQ(cover->imgDataLoadingGauge->fillAmount(), 1.0f);
  cover->Hide();
  cover->StartGauge();
  EXPECT_FLOAT_EQ(cover->gauge, 0);
  // Hide leaves the bar as it was, so it is StartGauge that has to empty it.
  EXPECT_FLOAT_EQ(cover->imgDataLoadingGauge->fillAmount(), 0);
  harness.Step(30);
  EXPECT_NEAR(cover->gauge, 0.5f, 0.05f);
}

TEST_F(LoadingCoverTest, TheTipIsOneOfTheTenLoadingTexts) {
  UI_DataLoading* cover = Cover();
  // The tip can differ from one start to the next, so a single start would prove little.
  for (int i = 0; i < 60; ++i) {
    cover->StartGauge();
    const std::string& tip = cover->textDataLoadingTip->text();
    bool known = false;
    for (int idx = UI_DataLoading::kFirstTip; idx <= UI_DataLoading::kLastTip; ++idx)
      known = known || tip == Text(idx);
    ASSERT_TRUE(known) << tip;
    EXPECT_NE(tip, Text(98011));
  }
}

TEST_F(LoadingCoverTest, HideHidesTheSpinnerAndLeavesTheBar) {
  UI_DataLoading* cover = Cover();
  cover->StartNetworkGauge();
  cover->SetGauge(0.3f);
  cover->Hide();
  EXPECT_FALSE(cover->isNetworkShown());
  EXPECT_FALSE(cover->isDataCoverShown());
  EXPECT_FLOAT_EQ(cover->imgDataLoadingGauge->fillAmount(), 0.3f);
}

TEST_F(LoadingCoverTest, TheOverlayIsOneForTheRunAndSurvivesSceneLoads) {
  UI_DataLoading* cover = Cover();
  EXPECT_EQ(Cover(), cover);
  BuildStage("Intro_v1");
  EXPECT_EQ(UI_DataLoading::Instance(), cover);
}

TEST_F(LoadingCoverTest, TheTimedCoverStaysAtLeastItsMinimum) {
  Popup_Loading* loading = PopupManager::loading();
  struct Case {
    float time;
    int staysFrames;  // still shown after
    int goneFrames;   // hidden after
  };
  // 0.05 s is only 3 frames, yet the cover is still up after 10 and gone after 14, which puts the
  // minimum between about 0.17 and 0.23 s. A request of 1 s is above it and lasts its own 60
  // frames.
  for (Case c : {Case{0.05f, 10, 14}, Case{1.0f, 58, 62}}) {
    int closes = 0;
    loading->Show([&] { ++closes; }, c.time);
    harness.Step(c.staysFrames);
    EXPECT_TRUE(loading->gameObject()->activeSelf()) << c.time;
    harness.Step(c.goneFrames - c.staysFrames);
    EXPECT_FALSE(loading->gameObject()->activeSelf()) << c.time;
    EXPECT_EQ(closes, 1);
  }
}

TEST_F(LoadingCoverTest, ASecondShowRestartsTheTimerAndRunsOnlyItsOwnAction) {
  Popup_Loading* loading = PopupManager::loading();
  int first = 0, second = 0;
  loading->Show([&] { ++first; }, 1.0f);
  harness.Step(30);
  loading->Show([&] { ++second; }, 1.0f);
  // Frame 80 is past the first timer's end at 60 but before the second's at 90. The 15 frames
  // below reach 95, so the second has run out by then.
  harness.Step(50);
  EXPECT_TRUE(loading->gameObject()->activeSelf());
  harness.Step(15);
  EXPECT_FALSE(loading->gameObject()->activeSelf());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
