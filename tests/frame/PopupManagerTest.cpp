// Toasts rotating through four slots, screens opened by value, and the
// manager standing in for the record's and services' screen calls.

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/FrameTest.h"
#include "frame/Popup_Loading.h"
#include "frame/RecordingPopup.h"
#include "frame/ToastMessage.h"
#include "frame/UI_DataLoading.h"
#include "player/MissingNeighbour.h"
#include "player/NeighbourServices.h"
#include "services/ServiceScreens.h"
#include "support/RecordedSceneCommands.h"

namespace {

// Checks the popup manager's bookkeeping from outside: each test calls it and then reads back slot
// state, recorded opens and closes, the input stack or the log. The fixture's helpers look
// straight into the toast slots, where num is the line counted from the bottom and the anchored y
// follows it. Screens are played by recording popups whose call lists are static, so a test
// registers them before it opens anything. Time moves only when a test steps the harness, so
// toasts sent without a step between them cannot time out.
class PopupManagerTest : public test::FrameTest {
 protected:
  ToastMessage* Slot(int i) { return popups->_Toasts[i]; }
  bool Shown(int i) { return Slot(i)->gameObject()->activeSelf(); }
  float Y(int i) { return Slot(i)->transform().anchoredPosition().y; }
};

// The slot number moves on before it is used, so the i-th toast (from 0) lands in slot (i + 1) %
// 4. The fourth toast wraps to slot 0 and the fifth is back at slot 1.
TEST_F(PopupManagerTest, ToastsRotateThroughFourSlotsStartingAtTheSecond) {
  std::vector<int> used;
  for (int i = 0; i < 6; ++i) {
    popups->ToastMessage("t" + std::to_string(i));
    used.push_back(popups->nowToastNum);
  }
  EXPECT_EQ(used, (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

TEST_F(PopupManagerTest, AnOlderToastRisesOneLineWhenANewOneArrives) {
  popups->ToastMessage("first");
  popups->ToastMessage("second");
  EXPECT_EQ(Slot(1)->num, 1);
  // One line is 100 units, so a toast with num 1 sits at 100 while the newest stays at 0.
  EXPECT_EQ(Y(1), 100);
  EXPECT_EQ(Slot(2)->num, 0);
  EXPECT_EQ(Y(2), 0);
  EXPECT_EQ(Slot(2)->textToast->text(), "second");
}

TEST_F(PopupManagerTest, AFifthToastReusesTheFirstSlotAndTheTopLineStays) {
  for (int i = 1; i <= 5; ++i) popups->ToastMessage("m" + std::to_string(i));
  // m1 went to slot 1 and m5 takes it again, at the bottom.
  EXPECT_EQ(Slot(1)->textToast->text(), "m5");
  // After m4 the lines are m1 at 3, m2 at 2, m3 at 1 and m4 at 0. m5 takes over m1's slot and the
  // other three rise by one, which brings m2 to 3.
  EXPECT_EQ(Slot(1)->num, 0);
  // m2 (slot 2) reached the top line and stays there.
  EXPECT_EQ(Slot(2)->num, 3);
  popups->ToastMessage("m6");
  // The sixth toast takes slot 2, so m2 gives up the top line. m3 in slot 3 rises from 2 to 3 and
  // m4 in slot 0 from 1 to 2.
  EXPECT_EQ(Slot(2)->textToast->text(), "m6");
  EXPECT_EQ(Slot(3)->num, 3);
  EXPECT_EQ(Slot(0)->num, 2);
}

TEST_F(PopupManagerTest, ARepeatedToastReplacesItsEarlierLineAndTheStackCloses) {
  popups->ToastMessage("locked");
  popups->ToastMessage("other");
  popups->ToastMessage("locked");
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i)
    if (Shown(i)) shown.push_back(Slot(i)->textToast->text());
  EXPECT_EQ(shown.size(), 2u);
  // The repeat is looked up through nowToastNum, so the test doesn't depend on which slot the
  // manager picks for it.
  EXPECT_EQ(Slot(popups->nowToastNum)->textToast->text(), "locked");
  EXPECT_EQ(Slot(popups->nowToastNum)->num, 0);
  EXPECT_EQ(Slot(2)->textToast->text(), "other");
  // "other" rises just one line, from 0 to 1, and the line that the earlier "locked" held there is
  // free for it. A copy left visible would share that line and make three shown toasts.
  EXPECT_EQ(Slot(2)->num, 1);
}

TEST_F(PopupManagerTest, VisibleToastLinesNeverOverlap) {
  // The sequence mixes new messages with repeats at different ages: "e" straight after itself, "a"
  // with one message between, and "b" after three others. Each is checked as soon as it is sent,
  // so a gap or clash that a later toast would cover up still fails.
  for (const char* msg : {"a", "b", "a", "c", "d", "b", "e", "e", "c", "a", "f", "d", "g"}) {
    popups->ToastMessage(msg);
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j) {
        if (!Shown(i) || !Shown(j)) continue;
        // The limit is the slot's own height rather than the 100-unit line step, so making toasts
        // taller than their step fails here.
        float height = Slot(i)->transform().sizeDelta().y;
        EXPECT_GE(std::abs(Y(i) - Y(j)), height) << msg << ": slots " << i << " and " << j;
      }
  }
}

TEST_F(PopupManagerTest, AToastHidesAfterOneAndAHalfSecondsOfGameTime) {
  // The integer overload takes a text number, and the slot must show the table's text for it.
  popups->ToastMessage(21);
  EXPECT_EQ(Slot(1)->textToast->text(), Text(21));
  // The two checks bracket the hiding between 85 and 95 steps. One and a half seconds at sixty
  // steps a second is step 90.
  harness.Step(85);
  EXPECT_TRUE(Shown(1));
  harness.Step(10);
  EXPECT_FALSE(Shown(1));
}

TEST_F(PopupManagerTest, TheLockedFeatureToastFillsTheQuestNumberExactly) {
  popups->ToastForLimit(30);
  EXPECT_EQ(Slot(1)->textToast->text(), table->GetLocalString(96501, "30"));
  // The expected text above comes from the same table call, so it would match even if the number
  // were not filled in. These two searches prove that "30" is there and no placeholder is left.
  EXPECT_NE(Slot(1)->textToast->text().find("30"), std::string::npos);
  EXPECT_EQ(Slot(1)->textToast->text().find("{0}"), std::string::npos);
}

TEST_F(PopupManagerTest, AScreenNotBuiltYetIsNamedInTheLog) {
  popups->OpenPopup(E_Popup::quest);
  EXPECT_TRUE(harness.LogContains("Popup_Quest"));
  // The count is kept under this exact string, so rewording it in the manager breaks the lookup.
  EXPECT_EQ(MissingNeighbour::Count("Popup_Quest (opened by the popup manager)"), 1);
}

TEST_F(PopupManagerTest, RegisteredScreensOpenAndAnOpenProfileClosesFirst) {
  using Quest = test::RecordingPopup<0>;
  using Profile = test::RecordingPopup<1>;
  // The two template arguments give two classes with separate static call lists. Registering
  // clears the list, so records from an earlier test don't leak in.
  Quest::Register(E_Popup::quest, "quest");
  Profile::Register(E_Popup::profile, "profile");
  popups->OpenPopup(E_Popup::quest);
  popups->OpenPopup(E_Popup::profile);
  EXPECT_EQ(Quest::calls, (std::vector<std::string>{"quest"}));
  EXPECT_EQ(Profile::calls, (std::vector<std::string>{"profile"}));
  EXPECT_TRUE(PopupManager::IsShown(E_Popup::profile));

  // Every value closes the shown profile first, those that open nothing too.
  for (E_Popup nothing : {E_Popup::durationReward, E_Popup::battlePass, E_Popup::setting,
                          E_Popup::sleepMode}) {
    // From the second round on no profile is shown at this point, because the value opened just
    // before has closed it. Only the first round starts with one still open.
    popups->OpenPopup(E_Popup::profile);
    popups->OpenPopup(nothing);
    EXPECT_FALSE(PopupManager::IsShown(E_Popup::profile));
  }
  // The first reopening closed the profile shown before it too.
  EXPECT_EQ(Profile::Count("close profile"), 5);
  // Quest was opened once and stays out of the profile rule: its list has neither a second opening
  // nor a close.
  EXPECT_EQ(Quest::calls, (std::vector<std::string>{"quest"}));
  EXPECT_FALSE(harness.LogContains("not wired"));
}

TEST_F(PopupManagerTest, ShownAndCloseAskTheRegisteredPopup) {
  using Quest = test::RecordingPopup<0>;
  // With nothing registered under the value, both questions have a plain answer, null and false,
  // so callers need no check of their own.
  EXPECT_EQ(PopupManager::Find(E_Popup::quest), nullptr);
  EXPECT_FALSE(PopupManager::IsShown(E_Popup::quest));
  Quest::Register(E_Popup::quest, "quest");
  popups->OpenPopup(E_Popup::quest);
  ModalScreen* quest = PopupManager::Find(E_Popup::quest);
  ASSERT_NE(quest, nullptr);
  EXPECT_TRUE(PopupManager::IsShown(E_Popup::quest));
  EXPECT_EQ(input->StackCount(), 1);
  PopupManager::CloseIfShown(E_Popup::quest);
  // The second close finds the popup hidden and must not reach it, or the count below would be 2
  // and the input stack could lose an entry belonging to another screen.
  PopupManager::CloseIfShown(E_Popup::quest);
  // The pointer found earlier is still used here, since closing hides the popup and leaves the
  // object alive.
  EXPECT_FALSE(quest->isShown());
  EXPECT_EQ(Quest::Count("close quest"), 1);
  EXPECT_EQ(input->StackCount(), 0);
  PopupManager::Unregister(E_Popup::quest);
  EXPECT_EQ(PopupManager::Find(E_Popup::quest), nullptr);
}

TEST_F(PopupManagerTest, TheLoadingValueShowsTheTimedCoverForOneSecond) {
  popups->OpenPopup(E_Popup::loading);
  EXPECT_TRUE(PopupManager::loading()->gameObject()->activeSelf());
  // Step 55 is before the one-second mark and step 65 after it, at sixty steps a second.
  harness.Step(55);
  EXPECT_TRUE(PopupManager::loading()->gameObject()->activeSelf());
  harness.Step(10);
  EXPECT_FALSE(PopupManager::loading()->gameObject()->activeSelf());
}

TEST_F(PopupManagerTest, TheManagerAnswersTheServicesAndTheRecord) {
  ServiceScreens::Get().ToastMessage("from the back end");
  EXPECT_EQ(Slot(1)->textToast->text(), "from the back end");

  UI_DataLoading* cover = UI_DataLoading::Create();
  NeighbourServices::frame().ShowNetworkSpinner();
  EXPECT_TRUE(cover->isNetworkShown());
  // The cover is shown through one interface and hidden through the other, so both must end at the
  // same cover.
  ServiceScreens::Get().HideLoadingCover();
  EXPECT_FALSE(cover->isNetworkShown());
}

TEST_F(PopupManagerTest, AManagerGoneHandsTheCallsBackToTheStandIns) {
  engine::GameObject::Destroy(popups->gameObject());
  // The step lets the destruction take effect before the instance is read. The fixture's popups
  // pointer must not be used after this.
  harness.Step();
  EXPECT_EQ(PopupManager::Instance(), nullptr);
  ServiceScreens::Get().ToastMessage("nobody");
  EXPECT_TRUE(harness.LogContains("Toast: nobody"));
}

}  // namespace

namespace {

TEST_F(PopupManagerTest, TheLevelUpOpensItsPopupThenShowsTheLevels) {
  popups->ShowLevelUp(3, 4, {});
  EXPECT_EQ(MissingNeighbour::Count("IScreenOpeners.ShowLevelUp"), 1);

  test::RecordedSceneCommands screens;
  screens.Install();
  using LevelUp = test::RecordingPopup<0>;
  LevelUp::Register(E_Popup::levelUp, "visible");
  popups->ShowLevelUp(3, 5, {{101, BigInteger(50)}});
  EXPECT_EQ(LevelUp::calls, (std::vector<std::string>{"visible"}));
  // The popup's opening and the levels travel separately: the registered popup is opened by value,
  // while the numbers go to the installed scene commands.
  EXPECT_EQ(screens.calls(), (std::vector<std::string>{"ShowLevelUp 3->5 1"}));
  EXPECT_TRUE(PopupManager::IsShown(E_Popup::levelUp));
}

}  // namespace
