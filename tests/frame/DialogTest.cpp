// The shared question and alert: callbacks, labels, layouts and the back key.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/FrameTest.h"
#include "frame/Popup_Alert.h"
#include "frame/Popup_Question.h"
#include "core/NumberText.h"
#include "player/NeighbourServices.h"

namespace {

class DialogTest : public test::FrameTest {
 protected:
  void SetUp() override {
    test::FrameTest::SetUp();
    // A skip in the base SetUp returns only from that function. Without this check the lines below
    // would go on to fetch popups in a test that is not going to run.
    if (IsSkipped()) return;
    question = PopupManager::question();
    alert = PopupManager::alert();
  }
  // Callbacks that write what ran, and whether the dialog was still shown.
  Popup_Question::Action Note(const std::string& name) {
    // The suffix is decided when the callback runs, not when it is made. An entry without it
    // therefore proves that the dialog was already hidden before its action was called.
    return [this, name] { ran.push_back(name + (question->isShown() ? "+shown" : "")); };
  }
  float LeftX() const { return question->rtLeftBtn->anchoredPosition().x; }
  float RightX() const { return question->rtRightBtn->anchoredPosition().x; }

  Popup_Question* question = nullptr;
  Popup_Alert* alert = nullptr;
  std::vector<std::string> ran;
};

TEST_F(DialogTest, ConfirmRunsConfirmThenCloseAndHides) {
  // The three actions belong to the left button, the right button and closing, in that order. An
  // answer runs its own action first and the close action after it.
  question->Show(90021, Note("confirm"), Note("cancel"), Note("close"));
  ASSERT_TRUE(question->isShown());
  // Showing puts one entry on the back key stack. Every way of closing has to take it off again,
  // or the next back press would go to a hidden dialog.
  EXPECT_EQ(input->StackCount(), 1);
  question->OnClickLeft();
  EXPECT_EQ(ran, (std::vector<std::string>{"confirm", "close"}));
  EXPECT_FALSE(question->isShown());
  EXPECT_FALSE(input->HasStack());
}

// Closing without answering runs only the close action; a use that must get an
// answer makes closing a cancel, for that use alone.
TEST_F(DialogTest, TheCloseControlAndTheBackKeyOnlyCloseUnlessMadeACancel) {
  question->Show(90021, Note("confirm"), Note("cancel"), Note("close"));
  PressBack();
  EXPECT_EQ(ran, (std::vector<std::string>{"close"}));
  EXPECT_FALSE(question->isShown());

  ran.clear();
  question->Show(90021, Note("confirm"), Note("cancel"), Note("close"));
  question->OnClickClose();
  EXPECT_EQ(ran, (std::vector<std::string>{"close"}));
  EXPECT_FALSE(input->HasStack());

  ran.clear();
  question->Show(90021, Note("confirm"), Note("cancel"), Note("close"));
  // Called after Show and good for that showing only: the Show that follows it goes back to
  // running just the close action.
  question->SetCloseAsCancel();
  PressBack();
  EXPECT_EQ(ran, (std::vector<std::string>{"cancel", "close"}));

  ran.clear();
  question->Show(90021, Note("confirm"), Note("cancel"), Note("close"));
  question->OnClickClose();
  EXPECT_EQ(ran, (std::vector<std::string>{"close"}));
}

TEST_F(DialogTest, ACallbackMayShowTheDialogAgain) {
  // The inner Show passes no close action, yet the first one still has to run. The dialog must
  // therefore keep the first question's actions apart from the ones a callback sets while it runs.
  question->Show(90021, [this] { question->Show(90053, nullptr, nullptr, nullptr); }, nullptr,
                 Note("firstClose"));
  question->OnClickLeft();
  EXPECT_TRUE(question->isShown());
  EXPECT_EQ(question->textDescription->text(), Text(90053));
  // One entry and not two: the first showing's entry is gone although the dialog was shown again
  // from inside its own callback.
  EXPECT_EQ(input->StackCount(), 1);
  // The first close callback ran once, for the first question.
  EXPECT_EQ(ran, (std::vector<std::string>{"firstClose+shown"}));

  alert->Show(90019, [this] { alert->Show(90033, nullptr); });
  alert->OnClickClose();
  EXPECT_TRUE(alert->isShown());
  EXPECT_EQ(alert->textDescription->text(), Text(90033));
}

TEST_F(DialogTest, LabelIdsReplaceTheStandardOnesWhenNotZero) {
  // The ids after the text are title, left and right label. Zero picks the standard one, here for
  // the title and the right button.
  question->Show(90021, 0, 99047, 0, nullptr, nullptr, nullptr);
  EXPECT_EQ(question->textTitle->text(), Text(90020));
  EXPECT_EQ(question->textLeft->text(), Text(99047));
  EXPECT_EQ(question->textRight->text(), Text(90041));
  EXPECT_EQ(question->textDescription->text(), Text(90021));
  question->Show("준비된 글", 90001, 0, 90029, nullptr, nullptr, nullptr);
  EXPECT_EQ(question->textDescription->text(), "준비된 글");
  EXPECT_EQ(question->textTitle->text(), Text(90001));
  // Zero means the standard label and not the one already there, so the 99047 of the previous
  // showing is gone.
  EXPECT_EQ(question->textLeft->text(), Text(90040));
  EXPECT_EQ(question->textRight->text(), Text(90029));
}

TEST_F(DialogTest, WithoutCancelHidesTheCloseControlUntilTheNextStandardShow) {
  question->Show(90021, nullptr, nullptr, nullptr);
  // Has to follow Show, because Show turns the close control on again.
  question->SetWithoutCancel();
  EXPECT_FALSE(question->cancelBtn->activeSelf());
  question->Close();
  question->Show(90021, nullptr, nullptr, nullptr);
  EXPECT_TRUE(question->cancelBtn->activeSelf());
}

TEST_F(DialogTest, TheTempEndingHasOneCentredButtonUntilItCloses) {
  question->ShowTempEnding();
  EXPECT_EQ(LeftX(), 0);
  EXPECT_FALSE(question->rtRightBtn->gameObject()->activeSelf());
  question->OnClickClose();
  // Closing is what restores the two-button layout, so the next question finds both buttons in
  // their places.
  EXPECT_EQ(LeftX(), -Popup_Question::kButtonX);
  EXPECT_TRUE(question->rtRightBtn->gameObject()->activeSelf());
}

// The growth reset question used to keep whatever layout the last use left.
TEST_F(DialogTest, TheGrowthResetQuestionHasTheStandardLayout) {
  // Sets up three leftovers without closing in between: the centred button, the hidden close
  // control and a foreign title. ShowInitGrowth has to undo all of them itself.
  question->ShowTempEnding();
  question->SetWithoutCancel();
  question->textTitle->SetText("leftover");
  question->ShowInitGrowth(nullptr, nullptr, nullptr);
  EXPECT_EQ(LeftX(), -Popup_Question::kButtonX);
  EXPECT_EQ(RightX(), Popup_Question::kButtonX);
  EXPECT_TRUE(question->rtRightBtn->gameObject()->activeSelf());
  EXPECT_TRUE(question->cancelBtn->activeSelf());
  EXPECT_EQ(question->textTitle->text(), Text(90020));
  std::string price = Tabrel::QX::NumberText::Format(table->GetCommonData(18));
  EXPECT_EQ(question->textDescription->text(), table->GetLocalString(40006, price));
  // The price must have been filled in. Comparing with the table alone would also pass if both
  // sides still held the placeholder.
  EXPECT_EQ(question->textDescription->text().find("{0}"), std::string::npos);
}

TEST_F(DialogTest, TheLeaveBattleAndStampQuestionsStayOffTheBackKeyStack) {
  question->ShowExitNaval(nullptr, Note("cancel"), Note("close"));
  EXPECT_EQ(question->textDescription->text(), Text(50102) + "\n" + Text(50103));
  // With no entry on the stack, a back press does not reach this dialog and is handled by the
  // scene.
  EXPECT_FALSE(input->HasStack());
  PressBack();  // the bare stage scene: the quit question comes instead
  EXPECT_EQ(question->textDescription->text(), Text(90021));
  // The quit question took over the same dialog without an answer, so neither the cancel nor the
  // close action of the replaced question may run.
  EXPECT_TRUE(ran.empty());

  question->Close();
  question->ShowStampChange(nullptr, nullptr);
  EXPECT_FALSE(input->HasStack());
  EXPECT_EQ(question->textDescription->text(), Text(90053));
}

TEST_F(DialogTest, TheSlotQuestionFillsPriceAndLevelExactly) {
  // The level comes first in the arguments but the price comes first in the text. Different
  // numbers are used so that a swap would show.
  EXPECT_EQ(Popup_Question::PlusOpenSlotText(12, 300),
            "300다이아를 소모하여 영웅 슬롯을 \n즉시 확장하시겠습니까?\n\n"
            " <color=red>계정 레벨12에 자동 잠금해제</color>");
  question->ShowPlusOpenSlot(7, 1000, nullptr, nullptr, nullptr);
  EXPECT_EQ(question->textDescription->text(), Popup_Question::PlusOpenSlotText(7, 1000));
}

TEST_F(DialogTest, AlertTitlesAndButtonsFallBackToTheStandardTexts) {
  alert->ShowWithTitle(90019, 0, 0, nullptr);
  EXPECT_TRUE(alert->isShown());
  EXPECT_EQ(alert->textTitle->text(), Text(90020));
  // The alert's standard button label is 90001, unlike the question's left button, which falls
  // back to 90040.
  EXPECT_EQ(alert->textLeft->text(), Text(90001));
  alert->ShowWithTitle("글", 90021, 90040, nullptr);
  EXPECT_EQ(alert->textTitle->text(), Text(90021));
  EXPECT_EQ(alert->textLeft->text(), Text(90040));
  EXPECT_EQ(alert->textDescription->text(), "글");
}

TEST_F(DialogTest, TheBackKeyClosesTheAlertAndRunsItsAction) {
  int closed = 0;
  // The counter is captured by reference, which is fine because the alert is closed before the
  // test ends.
  alert->Show(90019, [&] { ++closed; });
  PressBack();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(alert->isShown());
  EXPECT_FALSE(input->HasStack());
}

TEST_F(DialogTest, TheConnectionQuestionHasItsLabelsAndNoCloseControl) {
  int cancels = 0;
  // The first action is for trying again, on the left button, and the second is for giving up, on
  // the right.
  NeighbourServices::frame().ShowConnectionQuestion(nullptr, [&] { ++cancels; });
  EXPECT_TRUE(question->isShown());
  EXPECT_EQ(question->textDescription->text(), Text(99009));
  EXPECT_EQ(question->textLeft->text(), Text(99047));
  EXPECT_EQ(question->textRight->text(), Text(90029));
  EXPECT_FALSE(question->cancelBtn->activeSelf());
  // The game stands still until it is answered: the back key tries again, never quits.
  int retries = 0;
  // Shown over the previous one, which was never answered. Its cancel action must not run, so the
  // count is still zero below.
  NeighbourServices::frame().ShowConnectionQuestion([&] { ++retries; }, [&] { ++cancels; });
  PressBack();
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(cancels, 0);
  NeighbourServices::frame().ShowConnectionQuestion([&] { ++retries; }, [&] { ++cancels; });
  question->OnClickRight();
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(cancels, 1);
  NeighbourServices::frame().ShowConnectionQuestion([&] { ++retries; }, [&] { ++cancels; });
  question->OnClickLeft();
  EXPECT_EQ(retries, 2);
}

}  // namespace

#include "engine/Device.h"
#include "engine/Preferences.h"
#include "frame/Popup_Exit.h"
#include "ui/ScreenBuilder.h"

namespace {

// Uses the same fixture as the tests above: both unnamed namespaces in one source file are the
// same namespace.
TEST_F(DialogTest, TheExitPopupSavesThePreferencesAndItsButtonQuits) {
  auto* exit = ScreenBuilder::Make<Popup_Exit>(ScreenBuilder::CreateCanvas("Exit"), "Popup_Exit");
  engine::Preferences::SetInt("exitTest", 7);
  // Removed after the value is set, so a file found later can only have been written by Show.
  std::filesystem::remove(engine::Preferences::FilePath());
  exit->Show();
  EXPECT_TRUE(exit->gameObject()->activeSelf());
  ASSERT_TRUE(std::filesystem::exists(engine::Preferences::FilePath()));
  // Showing the popup only saves. The quit is requested by Ok and not before.
  EXPECT_FALSE(engine::Device::quitRequested());
  exit->Ok();
  EXPECT_TRUE(engine::Device::quitRequested());
  exit->Close();
  EXPECT_FALSE(exit->gameObject()->activeSelf());
}

}  // namespace
