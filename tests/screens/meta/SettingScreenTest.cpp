/*
 * Checks the settings popup: coupons, logout, account deletion, saving to the server, and the
 * switches and sliders. Requests run against the in-process service or a scripted fault, and each
 * must end with a toast, a quit or a hidden spinner, even when no answer comes. Logout and
 * deletion work in timed stages, so these tests look both before and after the quit is due. Local
 * effects are read back from the preferences and the save slot, not only from the live objects.
 * The battle, system and sound objects are created only by the tests that need them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "MetaScreensFixture.h"
#include "app/InputManager.h"
#include "app/SoundManager.h"
#include "app/SystemManager.h"
#include "engine/ui/Slider.h"
#include "battle/rules/stage/StageBattle.h"
#include "battle/views/stage/Popup_Webtoon.h"
#include "battle/views/stage/StageBattleField.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Question.h"
#include "player/QuestManager.h"
#include "player/SceneCommands.h"
#include "player/StatusManager.h"
#include "player/UserInfoManager.h"
#include "screens/meta/Popup_Attendance.h"
#include "screens/meta/Popup_MailBox.h"
#include "screens/meta/Popup_Setting.h"
#include "screens/meta/StoreScreens.h"
#include "services/FirebaseManager.h"
#include "ui/ScreenBuilder.h"

namespace test {
namespace {

using Fault = FaultyTransport::Fault;

class SettingScreenTest : public MetaScreensFixture {
 protected:
  Popup_Setting* Open() {
    SceneCommands::openers().OpenSetting();
    Settle();
    return engine::FindObjectOfType<Popup_Setting>(true);
  }
  // Deletion asks first, and the left button is the one that accepts. The question must already be
  // on screen, so the delete button has to be pressed before this is called.
  void Confirm() {
    Popup_Question* question = PopupManager::question();
    ASSERT_TRUE(question->gameObject()->activeSelf());
    question->OnClickLeft();
  }
};

TEST_F(SettingScreenTest, ACouponMadeByTheAdminPaysOnce) {
  ASSERT_EQ(Admin({"make-coupon", "--code", "SPRING24", "--item", "101", "--count", "500"}), 0)
      << adminOutput;
  Popup_Setting* setting = Open();
  ASSERT_TRUE(setting->isShown());
  BigInteger dia = UserInfoManager::user()->diaCount;
  // The first use is accepted and the second refused with text 99093. Neither pays directly, so
  // the balance is compared only after the mail has been received.
  for (int use = 0; use < 2; ++use) {
    setting->inputField->SetText("SPRING24");
    setting->OnClickCoupon();
    // The spinner must be up before a single frame has run.
    EXPECT_TRUE(SpinnerShown());
    Settle(4);
    EXPECT_FALSE(SpinnerShown());
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), Text(use == 0 ? Popup_Setting::kCouponToMail : 99093));
  }
  // The coupon pays through the mail box, once.
  popups->OpenPopup(E_Popup::mailBox);
  Settle(4);
  Popup_MailBox* mail = engine::FindObjectOfType<Popup_MailBox>(true);
  ASSERT_EQ(mail->shownCount(), 1);
  mail->OnClickReceiveAllBtn();
  Settle(5);
  EXPECT_EQ(UserInfoManager::user()->diaCount, dia + BigInteger(500));
}

// A reply that names no text cannot be shown as it stands. It must count as a failure within three
// frames and not leave the player waiting for the deadline.
TEST_F(SettingScreenTest, ACouponReplyWithoutATextIdEndsAtOnceAsAFailure) {
  transport->FailFunction("fun_useCoupon", Fault::Malformed, {{"result", {{{"result", 0}}}}});
  Popup_Setting* setting = Open();
  setting->OnClickCoupon();
  Settle(3);
  EXPECT_FALSE(SpinnerShown());
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), Text(Popup_Setting::kCouponFailed));
  transport->Clear();
  // The same button with no reply at all: now only the deadline can end the wait.
  transport->FailFunction("fun_useCoupon", Fault::NoAnswer);
  setting->OnClickCoupon();
  StepSeconds(Popup_Setting::kCouponWait + 0.5f);
  EXPECT_FALSE(SpinnerShown());
}

TEST_F(SettingScreenTest, LogoutSavesSignsOutAndQuitsLeavingTheSaveFile) {
  Popup_Setting* setting = Open();
  engine::Preferences::SetInt("Login", 1);
  // Changed in memory only, so finding 777 in the slot at the end proves that the logout saved it
  // and left the file in place.
  UserInfoManager::user()->goldCount = BigInteger(777);
  setting->OnClickLogoutBtn();
  // A second press during the logout must leave the outcome the same as a single one.
  setting->OnClickLogoutBtn();
  Settle(3);
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "SaveResult : 1");
  EXPECT_EQ(engine::Preferences::GetInt("Login", -1), 0);
  EXPECT_TRUE(firebase->GetUserId().empty());
  // The sign-out is done within three frames, but the quit comes about five seconds later, which
  // leaves the toast time to be read.
  EXPECT_FALSE(engine::Device::quitRequested());
  StepSeconds(5.2f);
  EXPECT_TRUE(engine::Device::quitRequested());
  EXPECT_EQ(UserInfoManager::GetUserInfo(1)->user.goldCount, BigInteger(777));
}

TEST_F(SettingScreenTest, AnAcceptedDeletionClearsEverythingLocalAndQuits) {
  Popup_Setting* setting = Open();
  // Any stored key would do here; its absence later shows that the preferences were cleared.
  engine::Preferences::SetInt("isShakeOn", 0);
  UserInfoManager::user()->nowLevel = 40;
  // Level 40 is saved first, so that reading level 1 from the slot later proves a reset and not
  // just an unsaved change.
  UserInfoManager::SaveNow();
  setting->OnClickDeleteAccountBtn();
  Confirm();
  Settle(3);
  // The spinner stays after the reply, since the clearing follows within about two seconds.
  EXPECT_TRUE(SpinnerShown());
  StepSeconds(2.1f);
  EXPECT_FALSE(engine::Preferences::HasKey("isShakeOn"));
  // The default is -1, so reading 0 means that the key was written again after the preferences
  // were cleared.
  EXPECT_EQ(engine::Preferences::GetInt("Login", -1), 0);
  std::unique_ptr<UserInfo> fresh = UserInfoManager::GetUserInfo(1);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->user.nowLevel, 1);
  EXPECT_FALSE(engine::Device::quitRequested());
  // The quit is a further stage, about five seconds after the clearing.
  StepSeconds(5.1f);
  EXPECT_TRUE(engine::Device::quitRequested());
  // The back end has forgotten the account.
  EXPECT_TRUE(firebase->GetUserId().empty());
}

TEST_F(SettingScreenTest, AFailedDeletionKeepsEverythingAndTheBattleGoesOn) {
  // The battle needs these two managers, which the fixture does not create, so they are made
  // before the field.
  engine::GameObject::Create("Rules")->AddComponent<StatusManager>();
  engine::GameObject::Create("Quests")->AddComponent<QuestManager>();
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("StageCanvas", 0);
  StageBattleField* field = ScreenBuilder::Make<StageBattleField>(canvas, "StageBattleField");
  // The first stage opens with its chapter's comic, skipped as a player may.
  ASSERT_TRUE(harness.StepUntil([&] { return field->webtoon->isShowing(); }, 5 * 60));
  field->webtoon->OnClickSkip();
  // The battle must be running first, or the pause and the return checked below would prove
  // nothing.
  ASSERT_TRUE(harness.StepUntil([&] { return field->battle().isGaming; }, 600));

  Popup_Setting* setting = Open();
  UserInfoManager::user()->nowLevel = 40;
  transport->FailFunction("fun_deleteUser", Fault::Error);
  setting->OnClickDeleteAccountBtn();
  Confirm();
  EXPECT_FALSE(field->battle().isGaming);  // stopped while the back end decides
  Settle(4);
  EXPECT_FALSE(SpinnerShown());
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "삭제실패");
  EXPECT_EQ(UserInfoManager::user()->nowLevel, 40);
  // The refusal must set the battle going again, not only report itself.
  EXPECT_TRUE(harness.StepUntil([&] { return field->battle().isGaming; }, 600));
  // An accepted deletion quits after roughly 2.1 + 5.1 = 7.2 seconds, so eight seconds would
  // reveal a quit that had been scheduled by mistake.
  StepSeconds(8);
  EXPECT_FALSE(engine::Device::quitRequested());
}

TEST_F(SettingScreenTest, ADeletionThatIsNeverAnsweredEndsAtItsDeadline) {
  transport->FailFunction("fun_deleteUser", Fault::NoAnswer);
  Popup_Setting* setting = Open();
  setting->OnClickDeleteAccountBtn();
  Confirm();
  StepSeconds(Popup_Setting::kDeleteWait + 0.5f);
  EXPECT_FALSE(SpinnerShown());
  // The wait's state reads 2 when the deadline has ended it, and no quit may follow from that.
  EXPECT_EQ(setting->waitDeleteNum, 2);
  EXPECT_FALSE(engine::Device::quitRequested());
}

TEST_F(SettingScreenTest, SaveToServerHasItsDeadline) {
  Popup_Setting* setting = Open();
  setting->OnClickSaveBtn();
  Settle(3);
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), Text(Popup_Setting::kSaved));
  // This rule names no function, unlike FailFunction, so the save request is caught without being
  // named.
  transport->Add({Fault::NoAnswer});
  setting->OnClickSaveBtn();
  StepSeconds(Popup_Setting::kSaveWait + 0.5f);
  EXPECT_FALSE(SpinnerShown());
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), Text(Popup_Setting::kSaveFailed));
}

TEST_F(SettingScreenTest, SwitchesStoreAtOnceAndEachOpeningIsOneBackKeyEntry) {
  engine::GameObject::Create("System")->AddComponent<SystemManager>();
  Popup_Setting* setting = Open();
  // Opening a popup that is already open must not add a second entry, or one back key would not
  // clear the stack.
  SceneCommands::openers().OpenSetting();
  EXPECT_EQ(input->StackCount(), 1);
  bool damage = SystemManager::Instance()->isHpDamageOn;
  setting->OnClickDamageBtn();
  EXPECT_EQ(SystemManager::Instance()->isHpDamageOn, !damage);
  // The switch is stored as 1 for on and 0 for off, so a setting that was on must now read 0. The
  // default of -1 would reveal a key that was never written.
  EXPECT_EQ(engine::Preferences::GetInt("isHpDamageOn", -1), damage ? 0 : 1);
  EXPECT_EQ(setting->goCheckDamage->activeSelf(), !damage);
  setting->OnClickLanguageBtn(10);
  EXPECT_EQ(engine::Preferences::GetInt("UserLanguage", -1), 10);
  EXPECT_EQ(setting->textUID->text(), "User ID : " + uid);
  std::string address = Popup_Setting::SupportAddress();
  EXPECT_NE(address.find(uid), std::string::npos);
  EXPECT_EQ(address.find('+'), std::string::npos);
  input->UpdateEscapeKey(false);
  EXPECT_FALSE(setting->isShown());
  EXPECT_EQ(input->StackCount(), 0);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(SettingScreenTest, MuteButtonsAndSlidersStoreAtOnceAndASliderUnmutes) {
  SoundManager* sound = SoundManager::Create();
  Popup_Setting* setting = Open();
  // Button 1 of the pair is the one shown while sound is on, and button 0 the one shown while it
  // is muted.
  EXPECT_TRUE(setting->goSfxBtns[1]->activeSelf());
  setting->OnClickSfx();
  EXPECT_TRUE(sound->isSfxMuted);
  EXPECT_EQ(engine::Preferences::GetInt("isSfxMuted", -1), 1);
  EXPECT_TRUE(setting->goSfxBtns[0]->activeSelf());
  // Muting moves the slider to 0 from code. That move must not be taken for a drag, which would
  // lift the mute again.
  EXPECT_FLOAT_EQ(setting->sliderSfx->value(), 0);
  setting->sliderSfx->SetValue(0.4f);  // as a drag does
  EXPECT_FALSE(sound->isSfxMuted);
  EXPECT_EQ(engine::Preferences::GetInt("isSfxMuted", -1), 0);
  EXPECT_TRUE(setting->goSfxBtns[1]->activeSelf());
  EXPECT_NEAR(engine::Preferences::GetFloat("sfxVolume", -1), 0.4f, 1e-5);
  setting->sliderBgm->SetValue(0);  // a volume of 0 does not mute
  EXPECT_FALSE(sound->isBgmMuted);
  EXPECT_TRUE(setting->goBgmBtns[1]->activeSelf());
  // Opening again never changes a setting.
  setting->OnClickCloseBtn();
  SceneCommands::openers().OpenSetting();
  // Opening fills the sliders from the stored values, and doing so must not write a different
  // volume back.
  EXPECT_NEAR(engine::Preferences::GetFloat("sfxVolume", -1), 0.4f, 1e-5);
  EXPECT_FLOAT_EQ(setting->sliderSfx->value(), 0.4f);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(SettingScreenTest, ClosingDuringAWaitLeavesNoSpinnerAndLogoutCannotBeClosed) {
  transport->FailFunction("fun_useCoupon", Fault::NoAnswer);
  Popup_Setting* setting = Open();
  setting->OnClickCoupon();
  EXPECT_TRUE(SpinnerShown());
  // Closing during the wait has to take the spinner away too, as the popup that would have hidden
  // it is gone.
  input->UpdateEscapeKey(false);
  EXPECT_FALSE(setting->isShown());
  EXPECT_FALSE(SpinnerShown());

  SceneCommands::openers().OpenSetting();
  setting->OnClickLogoutBtn();
  input->UpdateEscapeKey(false);
  EXPECT_TRUE(setting->isShown());  // the logout goes on to its quit
  // Far longer than the five seconds or so before the quit, so the refused back key must not have
  // stopped the logout.
  StepSeconds(16);
  EXPECT_TRUE(engine::Device::quitRequested());
}

TEST_F(SettingScreenTest, TheAttendanceButtonShowsTheDaysWithoutTakingOne) {
  UserInfo::User* user = UserInfoManager::user();
  // Copies are taken because the pointer leads to the live record, where an attendance taken by
  // mistake would show.
  const int count = user->attendanceCount;
  const DateTime last = user->lastAttendanceDate;
  StoreScreens::InstallOpeners();
  Popup_Setting* setting = Open();
  setting->OnClickAttendanceBtn();
  Settle();
  Popup_Attendance* days = engine::FindObjectOfType<Popup_Attendance>(true);
  ASSERT_NE(days, nullptr);
  EXPECT_TRUE(days->isShown());
  // The button only displays the days: neither the count nor the last date may move, or looking at
  // the popup would use up a day.
  EXPECT_EQ(user->attendanceCount, count);
  EXPECT_EQ(user->lastAttendanceDate, last);
}

}  // namespace
}  // namespace test
