/*
 * Drives the mail box popup against an in-process back end and checks both what the player sees
 * and what ends up in the player record. A test first sends mail with the admin command, scripts a
 * reply on the transport or hands the popup a list, then presses buttons and settles frames so
 * that requests and replies can pass. Balances are read before a press and compared after it, so a
 * double grant fails just like a missing one. A scripted fault has to be in place before the
 * request it is meant to spoil.
 */
#include <gtest/gtest.h>

#include "MetaScreensFixture.h"
#include "app/InputManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Reward.h"
#include "player/UserInfoManager.h"
#include "screens/meta/Popup_MailBox.h"
#include "screens/meta/UI_MailBox.h"
#include "services/FirebaseManager.h"
#include "services/MailCountdown.h"
#include "services/ReplyWait.h"

namespace test {
namespace {

using Fault = FaultyTransport::Fault;

class MailBoxScreenTest : public MetaScreensFixture {
 protected:
  // Three frames let the list request go out and its reply be shown before the popup is looked up.
  // With a reply that is held back or dropped, the popup comes back still waiting.
  Popup_MailBox* Open() {
    popups->OpenPopup(E_Popup::mailBox);
    Settle(3);
    return engine::FindObjectOfType<Popup_MailBox>(true);
  }
  // A gtest ASSERT needs a void function and leaves only that function, so after a failed send the
  // calling test still runs on.
  void SendMail(int item, const std::string& count, const std::string& message = "선물") {
    ASSERT_EQ(Admin({"send-mail", "--user", uid, "--item", std::to_string(item), "--count", count,
                     "--days", "2", "--message", message}),
              0)
        << adminOutput;
  }
  BigInteger Dia() { return UserInfoManager::user()->diaCount; }
  // Loads slot 1 afresh instead of using the live record, so a grant made only in memory shows up
  // as a difference.
  BigInteger DiaOnDisk() { return UserInfoManager::GetUserInfo(1)->user.diaCount; }
};

TEST_F(MailBoxScreenTest, AMailSentByTheAdminArrivesCountsDownAndIsReceivedOnce) {
  SendMail(101, "300", "<color=red>점검</color> 보상");
  Popup_MailBox* mail = Open();
  ASSERT_TRUE(mail && mail->isShown());
  EXPECT_FALSE(SpinnerShown());
  ASSERT_EQ(mail->shownCount(), 1);
  UI_MailBox* row = mail->boxList[0];
  EXPECT_EQ(row->textRewardBoxCount->text(), "300");
  // The back end's text shows as written and cannot become markup.
  EXPECT_EQ(row->textRewardDescription->text(), "<color=red>점검</color> 보상");
  EXPECT_FALSE(row->textRewardDescription->supportRichText());
  // The template's "{0}" is three characters long and gives way to "2", from the "--days 2" the
  // mail was sent with.
  EXPECT_EQ(row->textRemainTime->text(), Text(90082).replace(Text(90082).find("{0}"), 3, "2"));

  DateTime end = row->endTime();
  double before = MailCountdown::SecondsLeft(end, DateTime::UtcNow());
  // Three seconds of game time must take three seconds off the time left; the margin of 0.2 covers
  // the rounding to whole frames.
  StepSeconds(3);
  EXPECT_NEAR(MailCountdown::SecondsLeft(end, DateTime::UtcNow()), before - 3, 0.2);

  BigInteger dia = Dia();
  row->OnClickBtn();
  row->OnClickBtn();  // a second tap while the first waits is not a second receipt
  Settle(4);
  EXPECT_EQ(Dia(), dia + BigInteger(300));
  EXPECT_EQ(DiaOnDisk(), dia + BigInteger(300));
  EXPECT_TRUE(PopupManager::mailReward()->isShown());
  EXPECT_EQ(mail->shownCount(), 0);
  EXPECT_TRUE(mail->xMail->activeSelf());
  EXPECT_FALSE(SpinnerShown());

  // Asked again, the back end has nothing more to give.
  std::shared_ptr<ReplyWait> again = ReplyWait::Make();
  // Goes straight to the client, past the popup, with the idx of the mail already received. The
  // row can still be read because the popup keeps its row objects and reuses them.
  firebase->ReceiveMailBox(row->data.idx, again->OnSuccess(), again->OnFailed());
  Settle(3);
  mail->SetMailRefresh();
  Settle(3);
  EXPECT_EQ(Dia(), dia + BigInteger(300));
}

TEST_F(MailBoxScreenTest, ReceiveAllGrantsEveryMailAtOnceAndOnlyOnce) {
  SendMail(101, "10");
  SendMail(117, "5");
  SendMail(121, "3");
  SendMail(102, "2000000000");
  Popup_MailBox* mail = Open();
  ASSERT_EQ(mail->shownCount(), 4);
  // This refers to the live record, which the grants change in place, so the old balances must be
  // copied before the button is pressed.
  UserInfo::User& user = *UserInfoManager::user();
  BigInteger dia = user.diaCount, pearl = user.pearlCount, scroll = user.scrollCount,
             gold = user.goldCount;
  mail->OnClickReceiveAllBtn();
  // Pressed again before a frame has run, so the first request is still unanswered. The third
  // press, further down, meets a box that is already empty.
  mail->OnClickReceiveAllBtn();
  Settle(5);
  EXPECT_EQ(user.diaCount, dia + BigInteger(10));
  EXPECT_EQ(user.pearlCount, pearl + BigInteger(5));
  EXPECT_EQ(user.scrollCount, scroll + BigInteger(3));
  EXPECT_EQ(user.goldCount, gold + BigInteger::Parse("2000000000"));
  // Saved at once, gold and scrolls too.
  std::unique_ptr<UserInfo> disk = UserInfoManager::GetUserInfo(1);
  EXPECT_EQ(disk->user.goldCount, user.goldCount);
  EXPECT_EQ(disk->user.scrollCount, user.scrollCount);
  EXPECT_EQ(mail->shownCount(), 0);
  mail->OnClickReceiveAllBtn();
  Settle(5);
  EXPECT_EQ(user.diaCount, dia + BigInteger(10));
}

TEST_F(MailBoxScreenTest, UnknownItemsAndUnreadableMailNeverCrashTheScreen) {
  // Only the first entry can be shown: the second has no count and the third is not an object. The
  // first count is above the 64-bit limit of 18446744073709551615, so it must be read from its
  // text into a BigInteger.
  nlohmann::json list = {
      {{"idx", "1"}, {"item_id", 101}, {"count", "99999999999999999999"}, {"message", "big"},
       {"remaining_time", 100}},
      {{"idx", "2"}, {"item_id", 101}, {"message", "no count"}, {"remaining_time", 100}},
      "junk"};
  transport->FailFunction("fun_getUserMailBox", Fault::Malformed, {{"result", list}});
  Popup_MailBox* mail = Open();
  ASSERT_EQ(mail->shownCount(), 1);
  EXPECT_EQ(mail->boxList[0]->data.count, BigInteger::Parse("99999999999999999999"));
  // Takes the list reply away so that the receive call is the only one spoiled from here on.
  transport->Clear();
  transport->FailFunction("fun_receiveAllMailBox", Fault::Malformed,
                          {{"result", {{{"item_id", 999999}, {"count", 1}},
                                       {{"item_id", 117}, {"count", "4"}}}}});
  BigInteger pearl = UserInfoManager::user()->pearlCount;
  mail->OnClickReceiveAllBtn();
  Settle(5);
  // The unknown item comes first in the reply, so the 4 pearls prove that it is logged and passed
  // over without ending the loop.
  EXPECT_EQ(UserInfoManager::user()->pearlCount, pearl + BigInteger(4));
  EXPECT_TRUE(harness.LogContains("999999 is unknown"));
}

TEST_F(MailBoxScreenTest, ACountDownStopsAtZero) {
  Popup_MailBox* mail = Open();
  MailResult soon;
  soon.idx = "9";
  soon.item_id = E_InventoryItem::Gold;
  soon.count = BigInteger(5);
  soon.message = "곧 사라짐";
  soon.remaining_time = 2;
  // Handing the list to the popup directly allows a life of only 2 seconds. Five seconds later the
  // end is 3 seconds past, and the row must read zero, not a negative time.
  mail->ShowList({soon});
  StepSeconds(5);
  std::string zero = Text(90059);
  zero.replace(zero.find("{0}"), 3, "0:00:00");
  EXPECT_EQ(mail->boxList[0]->textRemainTime->text(), zero);
}

TEST_F(MailBoxScreenTest, AListThatNeverComesEndsAtItsDeadlineWithAMessage) {
  transport->FailFunction("fun_getUserMailBox", Fault::NoAnswer);
  Popup_MailBox* mail = Open();
  EXPECT_TRUE(SpinnerShown());
  // The extra half second carries the clock clearly past the deadline whatever the frame rounding
  // does.
  StepSeconds(Popup_MailBox::kReplyWait + 0.5f);
  EXPECT_FALSE(SpinnerShown());
  // The wait's state reads 2 once it has ended without a reply.
  EXPECT_EQ(mail->checkNum, 2);
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), Text(Popup_MailBox::kNetworkText));
}

TEST_F(MailBoxScreenTest, AFailedReceiptGrantsNothingAndHidesTheSpinner) {
  SendMail(101, "50");
  Popup_MailBox* mail = Open();
  // Set after opening, so the list arrives as usual and only the receipt fails. The mail must then
  // stay in the list.
  transport->FailFunction("fun_receiveMailBox", Fault::Error);
  BigInteger dia = Dia();
  mail->boxList[0]->OnClickBtn();
  Settle(4);
  EXPECT_EQ(Dia(), dia);
  EXPECT_FALSE(SpinnerShown());
  EXPECT_EQ(mail->shownCount(), 1);
}

TEST_F(MailBoxScreenTest, EachOpeningIsOneBackKeyEntryAndTheBackKeyCloses) {
  Popup_MailBox* mail = Open();
  // Opens a popup that is already open; a second entry on the stack would be left behind when one
  // back key closes it.
  popups->OpenPopup(E_Popup::mailBox);
  Settle(3);
  EXPECT_EQ(input->StackCount(), 1);
  input->UpdateEscapeKey(false);
  EXPECT_FALSE(mail->isShown());
  EXPECT_EQ(input->StackCount(), 0);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// No mail is sent here, so the box is empty and the button must send its request all the same. The
// first entry has no count and is only logged; the second still pays 7.
TEST_F(MailBoxScreenTest, AReceiveAllWithOneUnreadableEntryStillGrantsTheRest) {
  // The back end has marked both received; losing the good one would lose it for ever.
  transport->FailFunction("fun_receiveAllMailBox", Fault::Malformed,
                          {{"result", {{{"item_id", 101}}, {{"item_id", 101}, {"count", 7}}}}});
  Popup_MailBox* mail = Open();
  BigInteger dia = Dia();
  mail->OnClickReceiveAllBtn();
  Settle(5);
  EXPECT_EQ(Dia(), dia + BigInteger(7));
  EXPECT_TRUE(harness.LogContains("not granted"));
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(MailBoxScreenTest, AHundredMailsScrollOnFourRowsEachKeepingItsOwnTime) {
  Popup_MailBox* mail = Open();
  std::vector<MailResult> mails;
  for (int i = 0; i < 100; ++i) {
    MailResult m;
    m.idx = std::to_string(i);
    m.item_id = E_InventoryItem::Gold;
    m.count = BigInteger(i + 1);
    m.message = "m" + std::to_string(i);
    // Each mail gets a different time, so a reused row that kept its former mail's countdown would
    // show a wrong text.
    m.remaining_time = 100.0f + i;
    mails.push_back(m);
  }
  mail->ShowList(mails);
  EXPECT_EQ(mail->boxList.size(), static_cast<size_t>(Popup_MailBox::kPoolRows));
  EXPECT_EQ(mail->shownCount(), 100);
  StepSeconds(10);
  mail->ScrollTo(UI_MailBox::kRowHeight * 50);
  UI_MailBox* row = mail->BoxShowing(50);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->data.message, "m50");
  // Its time ran from the list's arrival, not from the scroll.
  std::string left = Text(90059);
  // Mail 50 began with 100 + 50 = 150 seconds, and 10 have passed: 140 seconds are 0:02:20.
  left.replace(left.find("{0}"), 3, "0:02:20");
  EXPECT_EQ(row->textRemainTime->text(), left);
  // The few rows have moved down to mail 50, so none is left for mail 10.
  EXPECT_FALSE(mail->BoxShowing(10));
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(MailBoxScreenTest, TheBoxStaysOpenUntilAPendingReceiptIsGranted) {
  SendMail(101, "40");
  Popup_MailBox* mail = Open();
  // The reply is held until ReleaseHeld, which keeps the receipt pending for as long as the test
  // needs.
  transport->FailFunction("fun_receiveMailBox", Fault::Delay);
  BigInteger dia = Dia();
  mail->boxList[0]->OnClickBtn();
  Settle(2);
  // Both ways out, the back key and the close button, must be refused while the receipt is
  // pending.
  input->UpdateEscapeKey(false);
  mail->OnClickCloseBtn();
  EXPECT_TRUE(mail->isShown());
  transport->ReleaseHeld();
  Settle(4);
  EXPECT_EQ(Dia(), dia + BigInteger(40));
  mail->OnClickCloseBtn();
  EXPECT_FALSE(mail->isShown());
  EXPECT_EQ(input->StackCount(), 1);  // the reward popup's own entry
  EXPECT_TRUE(PopupManager::mailReward()->isShown());
}

}  // namespace
}  // namespace test
