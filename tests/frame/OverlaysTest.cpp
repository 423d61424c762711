// Sleep mode, the help overlay and the legacy battle overlay.

#include "app/SystemManager.h"
#include "engine/Device.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "frame/FrameText.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameTest.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/Popup_SleepMode.h"
#include "frame/SleepModeManager.h"
#include "frame/TopCanvas.h"
#include "frame/UI_TempInfo.h"
#include "player/LimitationManager.h"
#include "player/UserInfoManager.h"
#include "ui/ScreenBuilder.h"

namespace {

using engine::GameObject;

// Builds the managers, a user record, the sleep watch and the navigation frame, then enters normal
// battle, which is what sets the watch going. Time passes only through harness steps, so minutes
// of idling run without waiting.
class SleepModeTest : public test::FrameTest {
 protected:
  void SetUp() override {
    test::FrameTest::SetUp();
    if (IsSkipped()) return;
    GameObject* holder = GameObject::Create("Managers");
    holder->AddComponent<SystemManager>();
    holder->AddComponent<UserInfoManager>()->Init(1);
    sleep = SleepModeManager::Create();
    frame = Navigations::Create();
    harness.Step();
    frame->SetNavigationMode(E_NavigationMode::normalBattle);
  }
  // Sixty steps make one second, and adding a half rounds to the nearest step: 65.5 seconds become
  // 3930 steps.
  void StepSeconds(double seconds) { harness.Step(static_cast<int>(seconds * 60 + 0.5)); }
  bool Asleep() const { return sleep->goSleepMode->activeSelf(); }
  void Touch() {
    engine::Input::InjectPointerDown(640, 360);
    engine::EventSystem::Process();
    harness.Step();
    engine::Input::InjectPointerUp(640, 360);
    engine::EventSystem::Process();
    harness.Step();
  }

  // Presses the overlay's knob and drags it to the far end of its track.
  void Slide() {
    auto* canvas = sleep->popup->gameObject()->GetComponentInParent<engine::Canvas>();
    engine::Vec2 from = canvas->WorldToScreen(sleep->popup->rtBtn->worldRect().center());
    // The knob's travel is in canvas units while the pointer moves in screen pixels, so the
    // distance is multiplied by the canvas scale.
    float to = from.x + (Popup_SleepMode::kKnobRight - Popup_SleepMode::kKnobLeft) *
                            canvas->scaleFactor();
    engine::Input::InjectPointerDown(from.x, from.y);
    engine::EventSystem::Process();
    harness.Step();
    // Twelve equal moves, the last landing exactly on the far end, so the overlay follows a drag
    // over several frames instead of one jump.
    for (int i = 1; i <= 12; ++i) {
      engine::Input::InjectPointerMove(from.x + (to - from.x) * i / 12, from.y);
      engine::EventSystem::Process();
      harness.Step();
    }
    engine::Input::InjectPointerUp(to, from.y);
    engine::EventSystem::Process();
    harness.Step();
  }

  SleepModeManager* sleep = nullptr;
  Navigations* frame = nullptr;
};

TEST_F(SleepModeTest, FiveMinutesWithoutInputOpenTheOverlayAndSlidingTheKnobClosesIt) {
  // One second short of the limit. The two seconds after it cross 300 with some margin, so a step
  // spent elsewhere does not matter.
  StepSeconds(299);
  EXPECT_FALSE(Asleep());
  StepSeconds(2);
  EXPECT_TRUE(Asleep());
  EXPECT_TRUE(sleep->isOn);
  Touch();  // a touch alone does not wake it
  EXPECT_TRUE(Asleep());
  Slide();
  EXPECT_FALSE(Asleep());
  EXPECT_FALSE(sleep->isOn);
  // The watch starts again from the touch.
  StepSeconds(299);
  EXPECT_FALSE(Asleep());
  StepSeconds(2);
  EXPECT_TRUE(Asleep());
}

TEST_F(SleepModeTest, ATouchBeforeTheEndRestartsTheWait) {
  StepSeconds(290);
  Touch();
  // By now 580 seconds have passed in all, but only 290 since the touch. The 15 seconds that
  // follow bring that to 305.
  StepSeconds(290);
  EXPECT_FALSE(Asleep());
  StepSeconds(15);
  EXPECT_TRUE(Asleep());
}

TEST_F(SleepModeTest, SpecialBattlesNeverFallAsleep) {
  frame->SetNavigationMode(E_NavigationMode::raid);
  StepSeconds(400);
  EXPECT_FALSE(Asleep());
}

TEST_F(SleepModeTest, OpeningFromTheSettingsKeepsTheWatchRunning) {
  // Opening by hand shows the overlay without setting isOn or adding a back-key entry. The watch
  // runs on and sets isOn itself when its time is up.
  sleep->Open();
  EXPECT_TRUE(Asleep());
  EXPECT_FALSE(sleep->isOn);
  EXPECT_FALSE(input->HasStack());
  StepSeconds(301);
  EXPECT_TRUE(sleep->isOn);
}

TEST_F(SleepModeTest, FallingAsleepClosesTheStackedScreens) {
  int closed = 0;
  input->AddStackEsc(InputManager::Action(this, "Close", [&] {
    ++closed;
    // Entries are matched by owner and name, so the action passed for removal needs no function.
    input->RemoveStackEsc(InputManager::Action(this, "Close", nullptr));
  }));
  StepSeconds(301);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(input->HasStack());
}

TEST_F(SleepModeTest, TheOverlayNamesTheStageAndCountsTheTime) {
  UserInfoManager::user()->lastPlayStage = 1;
  sleep->Open();
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the rest of the stage name free.
  EXPECT_EQ(sleep->popup->textStageName->text().rfind("1-1 ", 0), 0u)
      << sleep->popup->textStageName->text();
  // The extra half second keeps the reading clear of a change of second: 65.5 seconds show as 1
  // minute and 5 seconds.
  StepSeconds(65.5);
  EXPECT_EQ(sleep->popup->textTime->text(), FrameText::Get(90010, {"", "", "1", "5"}));
}

TEST_F(SleepModeTest, TheTimeAsleepTurnsToHoursAtAnHour) {
  struct Case { double seconds; std::string text; };
  // Parts are cut off, not rounded, so 59.9 seconds still read 59. From 3600 seconds on the other
  // text is used, with hours and minutes only: 7500 seconds give 2 and 5.
  const Case cases[] = {
      {59.9, FrameText::Get(90010, {"", "", "0", "59"})},
      {3599, FrameText::Get(90010, {"", "", "59", "59"})},
      {3600, FrameText::Get(90009, {"", "1", "0"})},
      {2 * 3600 + 5 * 60, FrameText::Get(90009, {"", "2", "5"})},
  };
  for (const Case& c : cases) EXPECT_EQ(Popup_SleepMode::ElapsedText(c.seconds), c.text) << c.seconds;
}

TEST_F(SleepModeTest, TheBatteryGaugeFollowsTheLevelUnlessCharging) {
  sleep->Open();
  engine::Device::SetBatteryOverride(0.57f, engine::BatteryStatus::Discharging);
  sleep->popup->RefreshStatus();
  EXPECT_EQ(sleep->popup->textBattery->text(), "57%");
  EXPECT_FALSE(sleep->popup->imgBatteryCharing->activeSelf());
  // A width of 32.8377 at 57% means that a full gauge is about 57.61 wide.
  EXPECT_NEAR(sleep->popup->imgGauge->transform().sizeDelta().x, 32.8377f, 1e-3);
  engine::Device::SetBatteryOverride(0.9f, engine::BatteryStatus::Charging);
  sleep->popup->RefreshStatus();
  EXPECT_TRUE(sleep->popup->imgBatteryCharing->activeSelf());
  // At 90% the gauge would be about 51.85 wide, but while charging it keeps its last width and the
  // charging picture is shown.
  EXPECT_NEAR(sleep->popup->imgGauge->transform().sizeDelta().x, 32.8377f, 1e-3);
}

TEST_F(SleepModeTest, TheKnobWakesOnlyPastTheMiddle) {
  sleep->Open();
  Popup_SleepMode* overlay = sleep->popup;
  engine::PointerEventData end;
  struct Case { float x; bool closes; };
  // Position 0 is the middle itself and does not count as past it, while half a unit further does.
  for (Case c : {Case{0, false}, Case{0.5f, true}}) {
    overlay->Show();
    overlay->rtBtn->SetAnchoredPosition({c.x, Popup_SleepMode::kKnobY});
    // A drag that did not start on the knob moves nothing.
    engine::PointerEventData elsewhere;
    elsewhere.pressPosition = {5, 5};
    elsewhere.position = {1000, 5};
    overlay->OnDrag(elsewhere);
    EXPECT_FLOAT_EQ(overlay->rtBtn->anchoredPosition().x, c.x);
    // As though the drag had started on the knob.
    auto* canvas = overlay->gameObject()->GetComponentInParent<engine::Canvas>();
    engine::PointerEventData drag;
    drag.pressPosition = canvas->WorldToScreen(overlay->rtBtn->worldRect().center());
    drag.position = drag.pressPosition;
    // This drag does not travel. It only makes the overlay accept the press as one on the knob, so
    // that OnEndDrag will act on it.
    overlay->OnDrag(drag);
    // Put back in case the drag moved the knob, since its position at release decides whether the
    // overlay closes.
    overlay->rtBtn->SetAnchoredPosition({c.x, Popup_SleepMode::kKnobY});
    overlay->OnEndDrag(end);
    EXPECT_EQ(overlay->gameObject()->activeSelf(), !c.closes) << c.x;
    // On release the knob snaps to one end, the right when the overlay closes and the left when it
    // stays.
    EXPECT_FLOAT_EQ(overlay->rtBtn->anchoredPosition().x,
                    c.closes ? Popup_SleepMode::kKnobRight : Popup_SleepMode::kKnobLeft);
    EXPECT_EQ(Asleep(), !c.closes);
    if (c.closes) sleep->Open();
  }
  // Dragging beyond the right end keeps the knob at the end.
  overlay->Show();
  auto* canvas = overlay->gameObject()->GetComponentInParent<engine::Canvas>();
  engine::PointerEventData far;
  far.pressPosition = canvas->WorldToScreen(overlay->rtBtn->worldRect().center());
  far.position = {far.pressPosition.x + 5000, far.pressPosition.y};
  overlay->OnDrag(far);
  EXPECT_FLOAT_EQ(overlay->rtBtn->anchoredPosition().x, Popup_SleepMode::kKnobRight);
}

class HelpOverlayTest : public test::FrameTest {
 protected:
  void SetUp() override {
    test::FrameTest::SetUp();
    if (IsSkipped()) return;
    GameObject* canvas = ScreenBuilder::CreateCanvas("HelpCanvas", 300);
    help = ScreenBuilder::Make<UI_TempInfo>(canvas, "UI_TempInfo");
  }
  void TearDown() override {
    // The hook is static and holds a lambda that refers to a test's local counter, so it must not
    // outlive the test.
    UI_TempInfo::restoreTrainingGlow = nullptr;
    test::FrameTest::TearDown();
  }
  UI_TempInfo* help = nullptr;
};

TEST_F(HelpOverlayTest, EachPageShowsAloneWithItsTitle) {
  struct Case {
    // Pointers to members pair each show method with the page it should open, so one loop serves
    // all the pages listed.
    void (UI_TempInfo::*show)();
    GameObject* UI_TempInfo::*page;
    int title;
  };
  for (Case c : {Case{&UI_TempInfo::ShowHero, &UI_TempInfo::goHero, 10109},
                 Case{&UI_TempInfo::ShowCollection, &UI_TempInfo::goCollection, 9},
                 Case{&UI_TempInfo::ShowRaid, &UI_TempInfo::goRaid, 82}}) {
    (help->*c.show)();
    EXPECT_EQ(help->textTitle->text(), Text(c.title));
    // All five pages are checked, not just the expected one, so a page left on by the previous
    // case would fail here.
    for (GameObject* page :
         {help->goHero, help->goTraining, help->goEquipment, help->goRaid, help->goCollection})
      EXPECT_EQ(page->activeSelf(), page == help->*c.page);
    // Each showing adds one back-key entry and closing removes it. A leftover entry would swallow
    // a later press of the back key.
    EXPECT_EQ(input->StackCount(), 1);
    help->OnClickCloseBtn();
    EXPECT_FALSE(help->isShown());
    EXPECT_EQ(input->StackCount(), 0);
  }
}

TEST_F(HelpOverlayTest, TheBackKeyClosesOnlyTheHelpAndRunsItsActionOnce) {
  int outer = 0, ran = 0;
  // Stands for a screen already open below the help. One press of the back key must take only the
  // topmost entry.
  input->AddStackEsc(InputManager::Action(this, "Outer", [&] { ++outer; }));
  help->ShowEquipment([&] { ++ran; });
  PressBack();
  EXPECT_FALSE(help->isShown());
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(outer, 0);
  // Closing help that is already closed must not run the action a second time.
  help->OnClickCloseBtn();
  EXPECT_EQ(ran, 1);
}

TEST_F(HelpOverlayTest, TheTrainingActionDoesNotFollowLaterPages) {
  int glow = 0;
  // The hook stays set for the whole test, so the count shows that closing runs it only for the
  // training page, whether the others close by button or by back key.
  UI_TempInfo::restoreTrainingGlow = [&] { ++glow; };
  help->ShowTraining();
  help->OnClickCloseBtn();
  EXPECT_EQ(glow, 1);
  help->ShowCollection();
  help->OnClickCloseBtn();
  help->ShowRaid();
  PressBack();
  EXPECT_EQ(glow, 1);
}

class LegacyOverlayTest : public test::FrameTest {
 protected:
  void SetUp() override {
    test::FrameTest::SetUp();
    if (IsSkipped()) return;
    GameObject* canvas = ScreenBuilder::CreateCanvas("LegacyCanvas", 50);
    overlay = ScreenBuilder::Make<TopCanvas>(canvas, "TopCanvas");
    // Lets the overlay finish its first frame before a test looks at its panels.
    harness.Step();
  }
  TopCanvas* overlay = nullptr;
};

TEST_F(LegacyOverlayTest, StageTextsAndTimedPanels) {
  EXPECT_FALSE(overlay->goStageNumber->activeSelf());
  // The third argument, the turn, does not appear in this text.
  overlay->SetStageNumberWithTurn(2, 7, 3);
  EXPECT_EQ(overlay->textStageNumber->text(), Text(1) + " 2-7");
  overlay->SetBossText(2, 7);
  EXPECT_EQ(overlay->textStageNumber->text(), Text(1) + " 2-7 보스");
  overlay->ShowNewStage(2, 8);
  EXPECT_EQ(overlay->popupStageStartText->text(), "STAGE 2-8");
  // The panel is still up after 85 steps and gone after 95, which puts its closing at about one
  // and a half seconds.
  harness.Step(85);
  EXPECT_TRUE(overlay->popupStageStart->activeSelf());
  harness.Step(10);
  EXPECT_FALSE(overlay->popupStageStart->activeSelf());
  bool ran = false;
  overlay->ShowGameOverPopup([&] { ran = true; }, 0.5f);
  // Half a second is 30 steps, so the panel has timed out by now. Running out of time closes it
  // without calling the callback.
  harness.Step(35);
  EXPECT_FALSE(overlay->popupGameOver->activeSelf());
  EXPECT_FALSE(ran);
}

TEST_F(LegacyOverlayTest, TheClearPanelClosesOnce) {
  int closed = 0;
  overlay->ShowNewStageClear([&] { ++closed; }, 1);
  overlay->CloseClearPopup();
  overlay->CloseClearPopup();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(overlay->clearPopup->activeSelf());
  // Runs past the one-second timer, which must find the panel already closed and not call the
  // callback again.
  harness.Step(70);
  EXPECT_EQ(closed, 1);
}

TEST_F(LegacyOverlayTest, ASecondSkillPictureWaitsForTheFirst) {
  overlay->ShowSkillImg(2);
  // Numbers count from 1, so 2 is the picture at index 1. A call made while a picture is showing
  // does not replace it.
  overlay->ShowSkillImg(3);
  EXPECT_TRUE(overlay->skillImages[1]->gameObject()->activeSelf());
  EXPECT_FALSE(overlay->skillImages[2]->gameObject()->activeSelf());
  harness.Step(10);
  EXPECT_EQ(overlay->skillImages[1]->transform().anchoredPosition().x, 0);
  harness.Step(40);
  EXPECT_FALSE(overlay->skillImages[1]->gameObject()->activeSelf());
  EXPECT_FALSE(overlay->isShowing);
  // The picture must be fully opaque again after it closes, or its next showing would start faded.
  EXPECT_EQ(overlay->skillImages[1]->color().a, 1);
  overlay->ShowSkillImg(99);  // clamped to the last picture
  EXPECT_TRUE(overlay->skillImages.back()->gameObject()->activeSelf());
}

}  // namespace
