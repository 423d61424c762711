#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "frame/ModalScreen.h"
#include "engine/Routine.h"

class ReplyWait;
class ScreenBuilder;
namespace engine {
class GameObject;
class InputField;
class Slider;
class Text;
class Transform;
}  // namespace engine

// The settings popup: the battle's display switches, effect and music mute
// and volume, the text language (from the next start), the own user id and
// the version, attendance and sleep mode, the forum, privacy and terms pages
// and a mail to support; and the account operations: a coupon, saving to
// the server, linking a guest account, logout and deleting the account.
// Every change is stored at once. Every back-end wait has a deadline, so the
// spinner never stays; logout and a deletion end in quitting.
class Popup_Setting : public ModalScreen {
 public:
  static constexpr float kCouponWait = 20;
  static constexpr float kSaveWait = 10;
  static constexpr float kLogoutWait = 10;
  // The deletion has no deadline of its own on the back end; ours.
  static constexpr float kDeleteWait = 20;
  static constexpr int kVersionText = 99013;
  static constexpr int kMailSubject = 90002;
  static constexpr int kMailBody = 90004;
  static constexpr int kDeleteQuestion = 99012;
  static constexpr int kCouponToMail = 99055;
  static constexpr int kCouponFailed = 99091;
  static constexpr int kSaveFailed = 90064;
  static constexpr int kDeleteFailed = 125064;
  static constexpr int kSaved = 90065;
  static constexpr float kHeight = 672;
  static constexpr float kAppleHeight = 600;

  engine::Transform* rtBase = nullptr;
  engine::GameObject* goCheckDamage = nullptr;
  engine::GameObject* goCheckShake = nullptr;
  engine::GameObject* goCheckCutin = nullptr;
  engine::GameObject* goCoupon = nullptr;
  engine::InputField* inputField = nullptr;
  std::array<engine::GameObject*, 2> goBgmBtns{};
  engine::Slider* sliderBgm = nullptr;
  std::array<engine::GameObject*, 2> goSfxBtns{};
  engine::Slider* sliderSfx = nullptr;
  engine::Text* textUID = nullptr;
  engine::GameObject* goGoogleLoginBtn = nullptr;
  engine::GameObject* goGoogleLogoutBtn = nullptr;
  engine::Text* textVersion = nullptr;
  engine::RoutineHandle couponRoutine;
  int saveResult = 0;
  int waitDeleteNum = 0;

  void Build(ScreenBuilder& ui);

  void Show();
  // What an opening shows: switches, sound, user id, version, coupon row.
  void Refresh();
  bool isShown() const;
  void OnClickDamageBtn();
  void OnClickShakeBtn();
  void OnClickCutinBtn();
  void OnClickSfx();
  void OnClickBgm();
  void OnSlideSfx(float rate);
  void OnSlideBgm(float rate);
  void OnClickLanguageBtn(int num);
  void OnClickGameLounge();
  void OnClickPrivacyBtn();
  void OnClickTermsBtn();
  void OnClickContactBtn();
  void OnClickAttendanceBtn();
  void OnClickSleepModeBtn();
  void OnClickCloseBtn();
  void OnBackKey() override { OnClickCloseBtn(); }

  // Account operations.
  void OnClickCoupon();
  void OnClickSaveBtn();
  void OnClickLoginBtn();
  void OnClickLogoutBtn();
  void OnClickDeleteAccountBtn();
  void Logout();
  // What the delete question's confirm runs.
  void OnConfirm();
  // The address the support button opens.
  static std::string SupportAddress();

 private:
  void RefreshMuteFaces();
  void RefreshSliders();
  void Toast(int textIdx);
  void Toast(const std::string& text);
  static void ShowSpinner();
  static void HideSpinner();
  engine::Routine IEDelay(std::shared_ptr<ReplyWait> wait);
  engine::Routine IESaveToServer(std::shared_ptr<ReplyWait> wait);
  engine::Routine IEQuit();
  engine::Routine IEWait(std::shared_ptr<ReplyWait> wait);
  void RestartStageBattle();

  bool leaving_ = false;
  bool deleting_ = false;
  bool saveWaiting_ = false;
};
