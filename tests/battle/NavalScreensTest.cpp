// The naval field and its screens at a fixed step: the lobby starts a stage that plays to its
// result, the result's automatic retry and challenge, the top bar's clock, banner and leave
// question, and the duel panels. A picture of the fight is left in the build folder.

#include <gtest/gtest.h>

#include "app/SystemManager.h"
#include "battle/BattleFixture.h"
#include "battle/views/naval/NavalBattleField.h"
#include "battle/rules/naval/NavalSettings.h"
#include "battle/views/naval/Naval_Popup_Lobby.h"
#include "battle/views/naval/Naval_Popup_Result.h"
#include "battle/views/naval/Naval_TopCanvas.h"
#include "battle/views/modes/Pvp_UserInfoSet.h"
#include "battle/views/modes/Pvp_UserInfoSetForResult.h"
#include "battle/rules/naval/Naval_HpBar.h"
#include "data/GameConfig.h"
#include "data/TextTable.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Question.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_RewardItem.h"

namespace {

// Builds the real naval field on a canvas, calls the click handlers that its buttons use and moves
// time on in steps of a sixtieth of a second. Checks compare what the widgets show with the state
// of the field's own battle, reached through field->battle(). Some tests skip the fight and call
// ShowWin, ShowLose or SetTime directly. The naval settings, the time scale, SystemManager and
// GameConfig are shared beyond one field, so tests set them before use and put changed speeds back
// at the end.
class NavalScreensTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    test::BattleFixture::SetUp();
    // The base fixture installs a battle of its own, which is taken out because the field brings
    // another one.
    battle.Uninstall();
    // The settings are static, so a value left on by an earlier test would start a count-down in
    // the next one.
    NavalSettings::Set(NavalSettings::kAutoRetry, false);
    NavalSettings::Set(NavalSettings::kAutoChallenge, false);
  }
  // The popup manager has to exist before the leave question can be asked. The field's parent is
  // the canvas made here, so destroying that parent removes the whole screen.
  NavalBattleField* MakeField() {
    PopupManager::Create();
    engine::GameObject* canvas = ScreenBuilder::CreateCanvas("NavalCanvas", 200);
    NavalBattleField* field = ScreenBuilder::Make<NavalBattleField>(canvas, "NavalBattleField");
    harness.Step(2);
    return field;
  }
  static std::string Text(const engine::Text* text) { return text->text(); }
};

TEST_F(NavalScreensTest, TheLobbyStartsAStageThatPlaysToItsLossAndTheResultLeadsBack) {
  NavalBattleField* field = MakeField();
  ASSERT_TRUE(field->lobby->gameObject()->activeSelf());
  EXPECT_FALSE(field->result->gameObject()->activeSelf());
  field->lobby->OnClickEnterStage();
  EXPECT_FALSE(field->lobby->gameObject()->activeSelf());
  EXPECT_TRUE(field->topCanvas->popupStageStart->activeSelf());
  EXPECT_EQ(Text(field->topCanvas->popupStageStartText),
            TextTable::Get(NavalBattleManager::kStageBannerText));

  // Mid-fight: both ships out, arrows in the air.
  ASSERT_TRUE(harness.StepUntil([&] { return field->arrowsShown() >= 6; }, 8 * 60));
  EXPECT_TRUE(field->battle().myShip.active);
  std::string error;
  // Draws without a window; on failure the renderer is null and the reason is in error.
  auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
  ASSERT_TRUE(renderer) << error;
  engine::DrawPass::DrawFrame(*renderer);
  EXPECT_TRUE(renderer->SaveScreenshot(KINGDOMS_NAVAL_SCREENSHOT_PNG, error)) << error;

  // A stage ends by its clock after 23 s, so 30 s is enough even though part of the stage has
  // already been played.
  ASSERT_TRUE(harness.StepUntil([&] { return field->result->gameObject()->activeSelf(); },
                                30 * 60));
  EXPECT_EQ(field->result->aniTrigger, "Lose");
  // The log line tells a loss by the clock from one by a sunk ship, which the "Lose" trigger alone
  // does not.
  EXPECT_TRUE(harness.LogContains("겜오버 타임아웃?True"));
  EXPECT_TRUE(field->result->nextStageTextOff->activeSelf());
  // Back to the lobby, which starts the next stage.
  field->result->OnClickExitBtn();
  EXPECT_TRUE(field->lobby->gameObject()->activeSelf());
  EXPECT_FALSE(field->result->gameObject()->activeSelf());
}

TEST_F(NavalScreensTest, ALossTurnsAutomaticRetryOffAndSaysSoOnce) {
  NavalBattleField* field = MakeField();
  Naval_Popup_Result* result = field->result;
  NavalSettings::Set(NavalSettings::kAutoRetry, true);
  // Shows the result directly, without a battle, since the switch and the text depend on the
  // setting and not on how the stage was lost.
  result->ShowLose();
  EXPECT_FALSE(NavalSettings::IsOn(NavalSettings::kAutoRetry));
  EXPECT_EQ(Text(result->textDescription), FrameText::Get(Naval_Popup_Result::kRetryStoppedText));
  EXPECT_TRUE(result->autoRetryOff->activeSelf());
  // The setting is already off by now, so there is nothing to stop and the text stays empty.
  result->ShowLose();
  EXPECT_EQ(Text(result->textDescription), "");
  // Switching retry on after a loss starts no count-down.
  result->OnClickAutoRetryToggle();
  EXPECT_TRUE(NavalSettings::IsOn(NavalSettings::kAutoRetry));
  EXPECT_FALSE(result->counting());
  // 4 s is longer than the 3 s count-down, so a count-down started by mistake would have raised
  // restarts by now.
  harness.Step(4 * 60);
  EXPECT_EQ(result->restarts, 0);
}

TEST_F(NavalScreensTest, AfterAWinTheCountDownRetriesOrGoesOnAndReallyStartsTheStage) {
  struct Case {
    bool challenge;
    int textIdx;
  };
  // Retry is on in both rounds; the challenge setting decides which text the count-down uses.
  for (Case c : {Case{false, Naval_Popup_Result::kRetryText},
                 Case{true, Naval_Popup_Result::kChallengeText}}) {
    SCOPED_TRACE(c.challenge ? "challenge" : "retry");
    NavalBattleField* field = MakeField();
    Naval_Popup_Result* result = field->result;
    NavalSettings::Set(NavalSettings::kAutoRetry, true);
    NavalSettings::Set(NavalSettings::kAutoChallenge, c.challenge);
    // One reward fills the first slot, and the slots without a reward must be hidden.
    result->ShowWin({InventoryItemInfo(1, BigInteger(500))});
    EXPECT_EQ(result->aniTrigger, "Win");
    EXPECT_TRUE(result->rewardItems[0]->gameObject()->activeSelf());
    EXPECT_FALSE(result->rewardItems[1]->gameObject()->activeSelf());
    EXPECT_TRUE(result->counting());
    // The battle keeps the count-down's clock; the result only shows its seconds.
    EXPECT_TRUE(field->battle().resultCounting());
    harness.Step(1);
    EXPECT_EQ(Text(result->textDescription), FrameText::Get(c.textIdx, {"3"}));
    // 1 + 65 steps are 1.1 s, which leaves 1.9 s, shown rounded up as 2. Stopping a little past
    // the full second keeps the check clear of rounding in the steps.
    harness.Step(65);
    EXPECT_EQ(Text(result->textDescription), FrameText::Get(c.textIdx, {"2"}));
    harness.Step(60);
    EXPECT_EQ(Text(result->textDescription), FrameText::Get(c.textIdx, {"1"}));
    // Taken at 2.1 s, before the count-down ends, so that the rise by one below can come from the
    // automatic start alone.
    const int started = field->battle().naval.stagesStarted;
    harness.Step(60);
    EXPECT_EQ(result->restarts, 1);
    EXPECT_FALSE(result->gameObject()->activeSelf());
    // Hiding the result is not enough: the battle must have counted a new stage and no longer be
    // over.
    EXPECT_EQ(field->battle().naval.stagesStarted, started + 1);
    EXPECT_FALSE(field->battle().isGameOver);
    // Removes the canvas with everything on it, so the next round builds its field on a clean
    // scene.
    engine::GameObject::Destroy(field->gameObject()->parent());
    harness.Step(1);
  }
}

TEST_F(NavalScreensTest, SwitchingRetryOffAfterAWinStopsTheCountDown) {
  NavalBattleField* field = MakeField();
  Naval_Popup_Result* result = field->result;
  NavalSettings::Set(NavalSettings::kAutoRetry, true);
  // A win without rewards is valid and still starts the count-down.
  result->ShowWin({});
  // Half a second in, the count-down is under way, so the toggle has to stop a running one and not
  // merely prevent a new one.
  harness.Step(30);
  result->OnClickAutoRetryToggle();
  EXPECT_FALSE(result->counting());
  EXPECT_EQ(Text(result->textDescription), "");
  harness.Step(4 * 60);
  EXPECT_EQ(result->restarts, 0);
  EXPECT_TRUE(result->gameObject()->activeSelf());
}

TEST_F(NavalScreensTest, TheClockShowsBothDigitsFromTenAndTheValueItIsGiven) {
  NavalBattleField* field = MakeField();
  Naval_TopCanvas* top = field->topCanvas;
  // 10 is the smallest value with two digits. Index 0 holds the ones and index 1 the tens.
  top->SetTime(10);
  EXPECT_TRUE(top->imgTimes[1]->gameObject()->activeSelf());
  EXPECT_EQ(Text(top->textTimes[1]), "1");
  EXPECT_EQ(Text(top->textTimes[0]), "0");
  // These are references, so the check after SetTime(9) reads the moved position and not an old
  // copy.
  const auto& ones = top->imgTimes[0]->gameObject()->transform();
  const auto& tens = top->imgTimes[1]->gameObject()->transform();
  // Both digits move half a digit width away from the middle, the tens to the left and the ones to
  // the right, which keeps the pair centred.
  EXPECT_FLOAT_EQ(tens.anchoredPosition().x, -Naval_TopCanvas::DigitWidth(1) / 2);
  EXPECT_FLOAT_EQ(ones.anchoredPosition().x, Naval_TopCanvas::DigitWidth(0) / 2);
  top->SetTime(9);
  EXPECT_FALSE(top->imgTimes[1]->gameObject()->activeSelf());
  EXPECT_EQ(Text(top->textTimes[0]), "9");
  // A single digit returns to the middle; without this it would stay shifted from the two-digit
  // value.
  EXPECT_FLOAT_EQ(ones.anchoredPosition().x, 0);
}

TEST_F(NavalScreensTest, TheBannerFollowsTheBattleSpeedOnce) {
  // The multiplier below needs an instance, and a second one must not be made if the fixture
  // already has it.
  if (!SystemManager::Exists()) engine::GameObject::Create("System")->AddComponent<SystemManager>();
  SystemManager::Instance()->nowTimeMultiplier = 0.5f;
  NavalBattleField* field = MakeField();
  Naval_TopCanvas* top = field->topCanvas;
  top->ShowNewStage("A");
  harness.Step(30);  // 0.5 s: past a doubled shortening, short of 0.75 s
  EXPECT_TRUE(top->popupStageStart->activeSelf());
  // 50 steps are 0.83 s, past the 0.75 s that the banner lasts at half speed. Applying the speed
  // twice would have ended it after 0.375 s, before the first check.
  harness.Step(20);
  EXPECT_FALSE(top->popupStageStart->activeSelf());
  SystemManager::Instance()->nowTimeMultiplier = 1;
}

TEST_F(NavalScreensTest, LeavingPausesTheGameAndEitherAnswerRestoresItsSpeed) {
  struct Case {
    bool confirm;
    int losses;
  };
  // Confirming gives the stage up as a loss and shows the result; closing the question lets the
  // fight go on.
  for (Case c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.confirm ? "confirm" : "close");
    NavalBattleField* field = MakeField();
    field->lobby->OnClickEnterStage();
    harness.Step(60);
    // A speed other than 1 shows that the old value is restored and not just a fixed normal speed.
    engine::Time::SetTimeScale(2);
    field->topCanvas->OnClickExitBtn();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The speed is already 0 here. Were it remembered again on this press, the answer would bring
    // back 0 and the game would stay paused.
    field->topCanvas->OnClickExitBtn();  // pressed again while the question shows
    const double clock = field->battle().clock();
    harness.Step(30);
    // Steps still run while the question shows, but at time scale 0 they must not move the
    // battle's clock.
    EXPECT_EQ(field->battle().clock(), clock);
    Popup_Question* question = PopupManager::question();
    ASSERT_TRUE(question);
    if (c.confirm)
      question->OnClickLeft();
    else
      question->OnClickClose();
    EXPECT_EQ(engine::Time::timeScale(), 2);
    EXPECT_EQ(field->battle().naval.losses, c.losses);
    EXPECT_EQ(field->result->gameObject()->activeSelf(), c.confirm);
    // The time scale is static, so it goes back to 1 before the next round or test.
    engine::Time::SetTimeScale(1);
    engine::GameObject::Destroy(field->gameObject()->parent());
    harness.Step(1);
  }
}

TEST_F(NavalScreensTest, DuelPanelsSlideTheGaugeAndShowThePlayerGiven) {
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("DuelCanvas", 0);
  auto* set = ScreenBuilder::Make<Pvp_UserInfoSet>(canvas, "Pvp_UserInfoSet");
  Pvp_UserInfo user;
  user.level = 42;
  user.rank = 7;
  user.score = 1234;
  user.name = "Rival";
  user.winString = "Well fought";
  user.readyString = "Ready";
  // SetUser fills the gauge and shows the ready line, so the slide below starts from 1.
  set->SetUser(user);
  EXPECT_FLOAT_EQ(set->hpFilled->fillAmount(), 1);
  EXPECT_EQ(Text(set->textUserName), "Rival");
  EXPECT_EQ(Text(set->textSpeech), "Ready");
  set->SetHp(0.2f);
  // A tenth of a second in, the gauge must lie between its old and new value, which proves that it
  // slides and does not jump.
  harness.Step(6);
  const float mid = set->hpFilled->fillAmount();
  EXPECT_LT(mid, 1);
  EXPECT_GT(mid, 0.2f);
  harness.Step(40);
  EXPECT_FLOAT_EQ(set->hpFilled->fillAmount(), 0.2f);
  EXPECT_FALSE(set->sliding());

  auto* line = ScreenBuilder::Make<Pvp_UserInfoSetForResult>(canvas, "Pvp_UserInfoSetForResult");
  // The same player now speaks the winning line, chosen by the flag.
  line->SetUser(user, true);
  EXPECT_EQ(Text(line->textLv), "Lv.42");
  EXPECT_EQ(Text(line->textRank), "7");
  EXPECT_EQ(Text(line->textScore), "1234");
  EXPECT_EQ(Text(line->textUserName), "Rival");
  EXPECT_EQ(Text(line->textSpeech), "Well fought");
  // These bytes are the UTF-8 form of U+FFFD, the mark that replaces unreadable characters; the
  // score must be shown without it.
  EXPECT_EQ(Text(line->textScore).find("\xEF\xBF\xBD"), std::string::npos);
}

TEST_F(NavalScreensTest, TheWhiteBarTrailsToTheRedAtTheConfiguredSpeed) {
  if (!GameConfig::Exists()) engine::GameObject::Create("Config")->AddComponent<GameConfig>();
  GameConfig::Instance()->hpBarChangeSpeed = 1;  // 0.2 of the bar a second
  Naval_HpBar bar;
  bar.Init(1000);
  bar.ChangeHp(500, 0.52f);
  // The hit takes half of the bar, and at 0.2 a second the white bar needs 0.5 / 0.2 = 2.5 s to
  // follow.
  EXPECT_NEAR(bar.GetHpAnimatingTime(), 2.5f, 1e-4);
  float now = 0;
  auto run = [&](float seconds) {
    // Adding 0.5 rounds to the nearest whole step, so 0.1 s is 6 steps even if the product falls
    // just short of 6.
    for (int k = 0; k < static_cast<int>(seconds * 60 + 0.5f); ++k) {
      now += 1.0f / 60;
      bar.Step(now, 1.0f / 60);
    }
  };
  // At 0.5 s the delay of 0.52 s has not passed, so red still shows the full bar although the hit
  // is already booked.
  run(0.5f);
  EXPECT_FLOAT_EQ(bar.redRate, 1);
  run(0.1f);
  EXPECT_FLOAT_EQ(bar.redRate, 0.5f);
  // At 0.6 s red has jumped to half while white has barely left the full bar.
  EXPECT_GT(bar.displayPercentage, 0.9f);
  // At 1.85 s white has trailed for about 1.33 s and lost about 0.27, which puts it near 0.73,
  // inside the tolerance.
  run(1.25f);
  EXPECT_NEAR(bar.displayPercentage, 0.75f, 0.02f);
  // At 3.35 s the delay and the 2.5 s of trailing, 3.02 s together, are over, so white rests
  // exactly on red.
  run(1.5f);
  EXPECT_FLOAT_EQ(bar.displayPercentage, 0.5f);
  EXPECT_FALSE(bar.whiteMoving());
  // At a speed of 0 the white bar jumps instead of trailing, which is what tests without a
  // configured speed expect.
  GameConfig::Instance()->hpBarChangeSpeed = 0;
}

}  // namespace
