// The start-up scene's data wait: the gauge follows the start-up barrier's
// ready flags and the scene moves on when all five are set.

#include "FrameTest.h"
#include "engine/ui/Image.h"
#include "frame/Scene_Intro.h"
#include "ui/ScreenBuilder.h"

namespace test {
namespace {

// The ready flags are set through static calls on DataSet, so a test can raise them before the
// intro screen exists.
class IntroGaugeTest : public FrameTest {
 protected:
  Scene_Intro* MakeIntro() {
    engine::GameObject* canvas = ScreenBuilder::CreateCanvas("IntroCanvas");
    return ScreenBuilder::Make<Scene_Intro>(canvas, "Scene_Intro");
  }
};

TEST_F(IntroGaugeTest, ThreeOfFiveFlagsFillThreeFifths) {
  // The tables set their own flag; two loaders more report.
  DataSet::SetLoaded(DataSet::kResources);
  DataSet::SetLoaded(DataSet::kIllustrations);
  Scene_Intro* intro = MakeIntro();
  harness.Step(3);
  EXPECT_EQ(intro->nowState, Scene_Intro::E_IntroState::loadDatabase);
  // One flag from the tables and two set here make 3 / 5 = 0.6. With two flags still down, the
  // scene has to stay in its loading state.
  EXPECT_NEAR(intro->imgIntroGauge->fillAmount(), 0.6f, 1e-6);
  EXPECT_TRUE(intro->goGauge->activeSelf());
}

TEST_F(IntroGaugeTest, WithEveryFlagSetTheGaugeShowsOneFrameThenFillsAndMovesOn) {
  for (int flag = 0; flag < DataSet::kFlagCount; ++flag) DataSet::SetLoaded(flag);
  Scene_Intro* intro = MakeIntro();
  harness.Step();
  EXPECT_TRUE(intro->goGauge->activeSelf());
  // Even with all flags up beforehand, the first frame shows an empty gauge. The second fills it,
  // hides it and leaves the loading state, so the two steps can't be merged into one.
  EXPECT_FLOAT_EQ(intro->imgIntroGauge->fillAmount(), 0);
  harness.Step();
  EXPECT_FLOAT_EQ(intro->imgIntroGauge->fillAmount(), 1);
  EXPECT_FALSE(intro->goGauge->activeSelf());
  EXPECT_NE(intro->nowState, Scene_Intro::E_IntroState::loadDatabase);
}

TEST_F(IntroGaugeTest, StatesWithoutAnEntryActionOnlyRecordTheState) {
  Scene_Intro* intro = MakeIntro();
  harness.Step();
  for (auto state : {Scene_Intro::E_IntroState::viewLogo, Scene_Intro::E_IntroState::agreeTerms,
                     Scene_Intro::E_IntroState::enterStage}) {
    // Cleared for each state, so the name found below comes from this SetIntro call and not from
    // an earlier one.
    harness.ClearLog();
    intro->SetIntro(state);
    EXPECT_EQ(intro->nowState, state);
    EXPECT_TRUE(harness.LogContains(std::string("Intro state: ") + Scene_Intro::StateName(state)));
    // Neither the login nor the server panel may open as a side effect of entering these states.
    EXPECT_FALSE(intro->goLoginPanel->activeSelf());
    EXPECT_FALSE(intro->goServerPanel->activeSelf());
  }
}

}  // namespace
}  // namespace test
