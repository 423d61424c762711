/*
 * Runs the settings popup: it shows the current options, applies each press to the manager
 * concerned, and carries out the coupon, save, logout and deletion requests. Build creates the
 * widgets and binds the member pointers that the other methods use, so it comes first; Show then
 * opens the popup and Refresh copies the current state into it. Each of the four back-end requests
 * creates a ReplyWait, hands its callbacks to the service and lets a routine wait for an answer or
 * the deadline. The flags leaving_, deleting_ and saveWaiting_ tie these routines to the buttons:
 * the first two block closing and further account operations, the third tells closing that a
 * spinner is up.
 */
#include "screens/meta/Popup_Setting.h"

#include "app/AddressSettings.h"
#include "app/SoundManager.h"
#include "app/SupportMail.h"
#include "app/SystemManager.h"
#include "battle/rules/stage/StageBattle.h"
#include "battle/views/stage/StageBattleField.h"
#include "data/DatabaseStage/StageData.h"
#include "data/E_Language.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Question.h"
#include "frame/SleepModeManager.h"
#include "frame/UI_DataLoading.h"
#include "player/MissingNeighbour.h"
#include "player/SceneCommands.h"
#include "player/UserInfoManager.h"
#include "screens/meta/MetaUi.h"
#include "services/FirebaseManager.h"
#include "services/ReplyValue.h"
#include "services/ReplyWait.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

// Preference keys for the three switches, stored as 1 or 0. Changing a string leaves the player's
// stored choice behind under the old key.
constexpr const char* kDamageKey = "isHpDamageOn";
constexpr const char* kShakeKey = "isShakeOn";
constexpr const char* kCutinKey = "isCutinOn";
constexpr const char* kLanguageKey = "UserLanguage";

// The label is written in its own language and does not go through the text table, so players can
// find theirs whatever language is set now.
struct LanguageButton {
  const char* name;
  const char* label;
  E_Language language;
};

// Build loops over exactly five entries, so its count has to change together with this table.
constexpr LanguageButton kLanguages[] = {{"LangKo", "한국어", E_Language::ko},
                                         {"LangEn", "English", E_Language::en},
                                         {"LangJa", "日本語", E_Language::ja},
                                         {"LangZhcn", "简体中文", E_Language::zhcn},
                                         {"LangZhtw", "繁體中文", E_Language::zhtw}};

// Returns null when there is no manager. Callers test for that: the switches then do nothing and
// Refresh shows them as on.
SystemManager* System() {
  return SystemManager::Exists() ? SystemManager::Instance() : nullptr;
}

}  // namespace

void Popup_Setting::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(1180, kHeight).Title(MetaUi::Text(125045))
      .Bind("rtBase", rtBase).Children([&] {
    // Left column: display, sound, language.
    ui.Object("Left").At(UiAlign::TopLeft, 30, -70).Size(540, 560).Children([&] {
      // The labels, marks, names and the click choice below share one index: damage, shake,
      // cut-in. Reordering one alone would make a button flip a different option from the one its
      // text names.
      const int labels[3] = {125046, 125047, 125048};  // damage numbers, shake, cut-ins
      engine::GameObject** marks[3] = {&goCheckDamage, &goCheckShake, &goCheckCutin};
      const char* names[3] = {"goCheckDamage", "goCheckShake", "goCheckCutin"};
      for (int i = 0; i < 3; ++i) {
        float y = -10 - 70.0f * i;
        ui.Button(std::string("Switch") + std::to_string(i), "", ButtonStyle::Grey)
            .At(UiAlign::TopLeft, 0, y).Size(60, 60).OnClick([this, i] {
              i == 0 ? OnClickDamageBtn() : i == 1 ? OnClickShakeBtn() : OnClickCutinBtn();
            })
            .Children([&] {
              ui.Image("Check", "icon_check").Fill(8).Raycast(false).Bind(names[i], *marks[i]);
            });
        ui.Label(std::string("SwitchText") + std::to_string(i), MetaUi::Text(labels[i]),
                 Palette::kBodySize)
            .At(UiAlign::TopLeft, 76, y).Size(440, 60).Align(engine::TextAnchor::MiddleLeft);
      }
      const int sound[2] = {125049, 125050};  // effects, music
      for (int i = 0; i < 2; ++i) {
        float y = -230 - 80.0f * i;
        bool sfx = i == 0;
        // Index 0 holds the muted face and index 1 the "on" face; RefreshMuteFaces relies on this
        // order.
        std::array<engine::GameObject*, 2>& faces = sfx ? goSfxBtns : goBgmBtns;
        ui.Label(std::string("SoundText") + std::to_string(i), MetaUi::Text(sound[i]),
                 Palette::kBodySize)
            .At(UiAlign::TopLeft, 0, y).Size(190, 64).Align(engine::TextAnchor::MiddleLeft);
        ui.Button(sfx ? "SfxBtn" : "BgmBtn", "", ButtonStyle::Blue).At(UiAlign::TopLeft, 196, y)
            .Size(96, 64).OnClick([this, sfx] { sfx ? OnClickSfx() : OnClickBgm(); })
            .Children([&] {
              ui.Label("Muted", FrameText::Get(125511), Palette::kBodySize).Fill().Bold()
                  .TextColor(Palette::Bad()).Raycast(false).Bind(sfx ? "goSfxBtns" : "goBgmBtns",
                                                                 faces[0]);
              ui.Label("On", FrameText::Get(125510), Palette::kBodySize).Fill().Bold()
                  .Raycast(false)
                  .Bind(sfx ? "goSfxBtns1" : "goBgmBtns1", faces[1]);
            });
        ui.Slider(sfx ? "SliderSfx" : "SliderBgm").At(UiAlign::TopLeft, 312, y - 12).Size(220, 40)
            .Range(0, 1).Bind(sfx ? "sliderSfx" : "sliderBgm", sfx ? sliderSfx : sliderBgm);
      }
      ui.Label("LanguageText", MetaUi::Text(125051), Palette::kBodySize)
          .At(UiAlign::TopLeft, 0, -400)
          .Size(540, 40).Align(engine::TextAnchor::MiddleLeft);
      // Three buttons to a row: the fifth (i = 4) sits in column 1 of the second row, at x 180 and
      // y -520.
      for (int i = 0; i < 5; ++i) {
        const LanguageButton& lang = kLanguages[i];
        ui.Button(lang.name, lang.label, ButtonStyle::Grey)
            .At(UiAlign::TopLeft, (i % 3) * 180.0f, -450 - 70.0f * (i / 3)).Size(170, 60)
            .OnClick([this, value = static_cast<int>(lang.language)] { OnClickLanguageBtn(value); });
      }
    });
    // Right column: who, coupon, pages and account.
    ui.Object("Right").At(UiAlign::TopRight, -30, -70).Size(560, 560).Children([&] {
      ui.Label("UID", "", Palette::kSmallSize).At(UiAlign::TopLeft, 0, -4).Size(560, 30).Plain()
          .NoWrap().Align(engine::TextAnchor::MiddleLeft).Bind("textUID", textUID);
      ui.Label("Version", "", Palette::kSmallSize).At(UiAlign::TopLeft, 0, -36).Size(560, 30)
          .TextColor(Palette::Muted()).Align(engine::TextAnchor::MiddleLeft)
          .Bind("textVersion", textVersion);
      ui.Object("Coupon").At(UiAlign::TopLeft, 0, -80).Size(560, 70).Bind("goCoupon", goCoupon)
          .Children([&] {
            ui.InputField("CouponInput", MetaUi::Text(125052)).At(UiAlign::Left, 0, 0)
                .Size(340, 64).CharacterLimit(32).Bind("inputField", inputField);
            ui.Button("CouponBtn", MetaUi::Text(125053), ButtonStyle::Gold).At(UiAlign::Right, 0, 0)
                .Size(206, 64).OnClick([this] { OnClickCoupon(); });
          });
      // Each row pairs a button with the member function it runs, so one loop can build the whole
      // block.
      struct Action {
        const char* name;
        int labelIdx;
        ButtonStyle style;
        void (Popup_Setting::*run)();
      };
      const Action actions[] = {
          {"AttendanceBtn", 125054, ButtonStyle::Blue, &Popup_Setting::OnClickAttendanceBtn},
          {"SleepBtn", 125055, ButtonStyle::Blue, &Popup_Setting::OnClickSleepModeBtn},
          {"LoungeBtn", 125056, ButtonStyle::Blue, &Popup_Setting::OnClickGameLounge},
          {"ContactBtn", 125057, ButtonStyle::Blue, &Popup_Setting::OnClickContactBtn},
          {"PrivacyBtn", 125058, ButtonStyle::Grey, &Popup_Setting::OnClickPrivacyBtn},
          {"TermsBtn", 125059, ButtonStyle::Grey, &Popup_Setting::OnClickTermsBtn},
          {"SaveBtn", 125060, ButtonStyle::Green, &Popup_Setting::OnClickSaveBtn},
          {"LoginBtn", 125061, ButtonStyle::Green, &Popup_Setting::OnClickLoginBtn},
          {"LogoutBtn", 125062, ButtonStyle::Red, &Popup_Setting::OnClickLogoutBtn},
          {"DeleteBtn", 125063, ButtonStyle::Red,
           &Popup_Setting::OnClickDeleteAccountBtn},
      };
      // Two buttons to a row: i = 7 goes to the right column of the fourth row, at x 284 and y
      // -398. The count and the indices 7 and 8 below follow the table's order, so a row inserted
      // above the login entry would bind the two Google pointers to the wrong buttons.
      for (int i = 0; i < 10; ++i) {
        const Action& action = actions[i];
        ScreenNode button = ui.Button(action.name, MetaUi::Text(action.labelIdx), action.style)
                                .At(UiAlign::TopLeft, (i % 2) * 284.0f, -170 - 76.0f * (i / 2))
                                .Size(276, 66)
                                .OnClick([this, run = action.run] { (this->*run)(); });
        if (i == 7) button.Bind("goGoogleLoginBtn", goGoogleLoginBtn);
        if (i == 8) button.Bind("goGoogleLogoutBtn", goGoogleLogoutBtn);
      }
    });
    ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -8, -8).Size(56, 56)
        .Icon("icon_close", 30).OnClick([this] { OnClickCloseBtn(); });
  });
  // The sliders can take listeners only once the code above has bound them. The rest of the code
  // moves them with SetValueWithoutNotify, so these handlers answer to the player's drag and not
  // to a refresh.
  sliderSfx->onValueChanged.AddListener([this](float rate) { OnSlideSfx(rate); });
  sliderBgm->onValueChanged.AddListener([this](float rate) { OnSlideBgm(rate); });
}

bool Popup_Setting::isShown() const {
  return gameObject()->activeInHierarchy();
}

// Without a popup manager the message is dropped silently; the operation that wanted it carries
// on.
void Popup_Setting::Toast(int textIdx) {
  if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(textIdx);
}

void Popup_Setting::Toast(const std::string& text) {
  if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(text);
}

// The spinner is the shared loading cover, not a widget of this popup. That is why closing has to
// take it down explicitly when a wait is still open.
void Popup_Setting::ShowSpinner() {
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->StartNetworkGauge();
}

void Popup_Setting::HideSpinner() {
  if (UI_DataLoading* cover = UI_DataLoading::Instance()) cover->Hide();
}

// A refused gate leaves the popup closed and changes nothing. The local save at the end runs only
// when a user record is loaded.
void Popup_Setting::Show() {
  if (!PassGate()) return;
  OpenModal({.tap = true});
  Refresh();
  if (UserInfoManager::Instance() && UserInfoManager::Instance()->userInfo())
    UserInfoManager::SaveNow();
}

void Popup_Setting::Refresh() {
  SystemManager* system = System();
  // Without a system manager the stored defaults (all on) are what applies.
  goCheckDamage->SetActive(!system || system->isHpDamageOn);
  goCheckShake->SetActive(!system || system->isShakeOn);
  goCheckCutin->SetActive(!system || system->isCutinOn);
  RefreshMuteFaces();
  RefreshSliders();
  // The id stays empty without the Firebase manager, and the line then shows just its prefix.
  std::string uid = FirebaseManager::Exists() ? FirebaseManager::Instance()->GetUserId() : "";
  textUID->SetText("User ID : " + uid);
  // Apple devices get no coupon row and a window 600 high instead of 672. The width is read back
  // first so that only the height changes.
  bool apple = SystemManager::isApple();
  engine::Vec2 size = rtBase->sizeDelta();
  rtBase->SetSizeDelta({size.x, apple ? kAppleHeight : kHeight});
  goCoupon->SetActive(!apple);
  textVersion->SetText(FrameText::Get(kVersionText, {engine::Device::applicationVersion()}));
}

// Exactly one face of each pair is active afterwards. A missing sound manager counts as not muted.
void Popup_Setting::RefreshMuteFaces() {
  SoundManager* sound = SoundManager::Instance();
  bool sfxMuted = sound && sound->isSfxMuted;
  bool bgmMuted = sound && sound->isBgmMuted;
  goSfxBtns[0]->SetActive(sfxMuted);
  goSfxBtns[1]->SetActive(!sfxMuted);
  goBgmBtns[0]->SetActive(bgmMuted);
  goBgmBtns[1]->SetActive(!bgmMuted);
}

// A muted channel shows 0, though the manager is still asked for its volume once it is unmuted.
// Setting the value with notification would run OnSlideSfx or OnSlideBgm, and those lift the mute.
void Popup_Setting::RefreshSliders() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) {
    sliderSfx->SetValueWithoutNotify(1);
    sliderBgm->SetValueWithoutNotify(1);
    return;
  }
  sliderSfx->SetValueWithoutNotify(sound->isSfxMuted ? 0 : sound->sfxVolume());
  sliderBgm->SetValueWithoutNotify(sound->isBgmMuted ? 0 : sound->bgmVolume());
}

// Flips the live flag first, then stores it and updates the mark from that same flag, so the three
// agree. The explicit flush of the preferences comes when the popup closes.
void Popup_Setting::OnClickDamageBtn() {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  SystemManager* system = System();
  if (!system) return;
  system->isHpDamageOn = !system->isHpDamageOn;
  engine::Preferences::SetInt(kDamageKey, system->isHpDamageOn ? 1 : 0);
  goCheckDamage->SetActive(system->isHpDamageOn);
}

// Works like OnClickDamageBtn. The tap sound comes before the manager check, so a press is heard
// even when there is nothing to flip.
void Popup_Setting::OnClickShakeBtn() {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  SystemManager* system = System();
  if (!system) return;
  system->isShakeOn = !system->isShakeOn;
  engine::Preferences::SetInt(kShakeKey, system->isShakeOn ? 1 : 0);
  goCheckShake->SetActive(system->isShakeOn);
}

// The third switch of the same pattern; the mark is set directly here, without a full Refresh.
void Popup_Setting::OnClickCutinBtn() {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  SystemManager* system = System();
  if (!system) return;
  system->isCutinOn = !system->isCutinOn;
  engine::Preferences::SetInt(kCutinKey, system->isCutinOn ? 1 : 0);
  goCheckCutin->SetActive(system->isCutinOn);
}

// The slider follows the mute: it drops to 0 when muted and returns to the manager's volume when
// unmuted.
void Popup_Setting::OnClickSfx() {
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetSfxMuted(!sound->isSfxMuted);
    RefreshMuteFaces();
    sliderSfx->SetValueWithoutNotify(sound->isSfxMuted ? 0 : sound->sfxVolume());
  }
  // After the change: silent when effects were just muted.
  SoundManager::Sfx(E_Sound::Effect_Tap);
}

// Muting music also stops the track, so unmuting has to start it again; effects need no such step.
void Popup_Setting::OnClickBgm() {
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetBgmMuted(!sound->isBgmMuted);
    RefreshMuteFaces();
    sliderBgm->SetValueWithoutNotify(sound->isBgmMuted ? 0 : sound->bgmVolume());
    if (sound->isBgmMuted)
      sound->StopBgm();
    else
      sound->PlayBgm(E_Sound::BGM_Main_1);
  }
  SoundManager::Sfx(E_Sound::Effect_Tap);
}

// Dragging the slider while effects are muted lifts the mute first, and the new volume applies
// after that. The rate lies between 0 and 1, the range given in Build.
void Popup_Setting::OnSlideSfx(float rate) {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  if (sound->isSfxMuted) {
    sound->SetSfxMuted(false);
    RefreshMuteFaces();
  }
  sound->SetSfxVolume(rate);
}

// As for effects, but the mute had stopped the track, so it is started again. This happens only on
// the first step of a drag; later steps find the mute gone and just set the volume.
void Popup_Setting::OnSlideBgm(float rate) {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  if (sound->isBgmMuted) {
    sound->SetBgmMuted(false);
    RefreshMuteFaces();
    sound->PlayBgm(E_Sound::BGM_Main_1);
  }
  sound->SetBgmVolume(rate);
}

// The number is the E_Language value captured in Build. It is only stored and flushed here; no
// text on screen is changed.
void Popup_Setting::OnClickLanguageBtn(int num) {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  engine::Preferences::SetInt(kLanguageKey, num);
  engine::Preferences::Save();
}

void Popup_Setting::OnClickGameLounge() {
  engine::Device::OpenURL(AddressSettings::forumPage());
}

void Popup_Setting::OnClickPrivacyBtn() {
  engine::Device::OpenURL(AddressSettings::privacyPage());
}

void Popup_Setting::OnClickTermsBtn() {
  engine::Device::OpenURL(AddressSettings::termsPage());
}

// Builds the mail address from the support address, a subject and a body that carries the user id,
// device model and platform. Without the Firebase manager the id is empty and the mail can still
// be opened.
std::string Popup_Setting::SupportAddress() {
  std::string uid = FirebaseManager::Exists() ? FirebaseManager::Instance()->GetUserId() : "";
  std::string body = SupportMail::Body(FrameText::Get(kMailBody), uid,
                                       engine::Device::deviceModel(), engine::Device::platform());
  return SupportMail::Address(AddressSettings::supportEmail(), FrameText::Get(kMailSubject), body);
}

void Popup_Setting::OnClickContactBtn() {
  engine::Device::OpenURL(SupportAddress());
}

void Popup_Setting::OnClickAttendanceBtn() {
  SceneCommands::openers().OpenAttendanceWithoutReward();
}

// A missing sleep mode manager is reported, and the popup stays as it is.
void Popup_Setting::OnClickSleepModeBtn() {
  if (SleepModeManager* sleep = SleepModeManager::Instance())
    sleep->Open();
  else
    MissingNeighbour::Report("SleepModeManager");
}

// The back key comes through here too, so the guard below covers both ways of closing.
void Popup_Setting::OnClickCloseBtn() {
  // Logout and deletion end in quitting; their routines must not stop.
  if (leaving_ || deleting_) return;
  // A coupon or save wait ends with the popup: its spinner goes with it.
  if (couponRoutine || saveWaiting_) HideSpinner();
  couponRoutine = {};
  // IESaveToServer clears this flag only after its wait. When closing cuts that wait short, it has
  // to be cleared here, or the next close would hide a spinner that is not this popup's.
  saveWaiting_ = false;
  // Flushes the switch values, which their click handlers set without a flush of their own.
  engine::Preferences::Save();
  CloseModal();
}

// Account operations ------------------------------------------------------

void Popup_Setting::OnClickCoupon() {
  // A second press replaces the first: the old routine is stopped before a new wait is made, so an
  // answer to the earlier request no longer shows a message.
  if (leaving_) return;
  StopRoutine(couponRoutine);
  ShowSpinner();
  std::shared_ptr<ReplyWait> wait = ReplyWait::Make();
  std::string code = inputField ? inputField->text() : std::string();
  // Without the Firebase manager the wait is failed by hand. The routine then ends through its
  // normal failure path, which also removes the spinner.
  if (FirebaseManager::Exists())
    FirebaseManager::Instance()->UseCoupon(code, wait->OnSuccess(), wait->OnFailed());
  else
    wait->OnFailed()();
  couponRoutine = StartRoutine(IEDelay(wait));
}

// Ends in one message whether the reply succeeds, fails or misses the deadline. The spinner goes
// before the reply is read, so an unreadable reply cannot leave it up.
engine::Routine Popup_Setting::IEDelay(std::shared_ptr<ReplyWait> wait) {
  co_await ReplyWait::Wait(wait, kCouponWait);
  couponRoutine = {};
  HideSpinner();
  std::optional<int> result;
  if (wait->state() == ReplyWait::State::Succeeded)
    if (const nlohmann::json* first = ReplyValue::First(wait->reply()))
      result = ReplyValue::Int(ReplyValue::Find(*first, "result"));
  // The result doubles as the text id of the message to show, with 0, -1 and a missing number
  // meaning failure. A reply of 99055 is shown as that text and also refreshes the mail alarm. The
  // error is logged only for a reply that arrived without a usable id, not for a timeout.
  if (!result || *result == 0 || *result == -1) {
    if (wait->state() == ReplyWait::State::Succeeded)
      engine::Log::Error("coupon: the reply holds no text id: " + wait->reply().dump());
    Toast(kCouponFailed);
    co_return;
  }
  Toast(*result);
  if (*result == kCouponToMail)
    if (Navigation_TopCanvas* top = Navigations::top()) top->RefreshAlarm(E_Alarm::mail);
}

// Refused once a logout or a completed deletion is under way. With no user record there is nothing
// to send, so the wait fails at once.
void Popup_Setting::OnClickSaveBtn() {
  if (leaving_) return;
  saveResult = 0;
  ShowSpinner();
  std::shared_ptr<ReplyWait> wait = ReplyWait::Make();
  if (UserInfoManager* records = UserInfoManager::Instance(); records && records->userInfo())
    records->SaveToServerWithAction(wait->OnDone(), wait->OnFailed());
  else
    wait->OnFailed()();
  // Set before the routine starts, because the routine is what clears it. In the other order, a
  // wait that is already over could leave the flag true.
  saveWaiting_ = true;
  StartRoutine(IESaveToServer(wait));
}

engine::Routine Popup_Setting::IESaveToServer(std::shared_ptr<ReplyWait> wait) {
  co_await ReplyWait::Wait(wait, kSaveWait);
  saveWaiting_ = false;
  // 1 means saved, -1 refused and 0 no answer within the ten seconds. The player sees the same
  // failure text for the last two.
  saveResult = wait->state() == ReplyWait::State::Succeeded ? 1
               : wait->state() == ReplyWait::State::Failed  ? -1
                                                            : 0;
  HideSpinner();
  Toast(saveResult == 1 ? kSaved : kSaveFailed);
}

// Without the Firebase manager a press does nothing. The outcome goes only to the log; the popup
// does not change.
void Popup_Setting::OnClickLoginBtn() {
  if (!FirebaseManager::Exists()) return;
  FirebaseManager::Instance()->SetGuestToGpgs([] { engine::Log::Info("실패머야3"); },
                                              [] { engine::Log::Info("게스트에서 gpgs가 되었땅."); });
}

void Popup_Setting::OnClickLogoutBtn() {
  if (leaving_) return;
  // Never set back to false: from here on the popup cannot be closed, and coupon, save, logout and
  // deletion presses are refused until the app quits.
  leaving_ = true;
  ShowSpinner();
  StartRoutine(IEQuit());
}

// Saves locally, then to the server, and logs out only after the server has answered or the
// deadline has passed. A failed or late save does not stop the logout.
engine::Routine Popup_Setting::IEQuit() {
  std::shared_ptr<ReplyWait> wait = ReplyWait::Make();
  UserInfoManager* records = UserInfoManager::Instance();
  if (records && records->userInfo()) {
    // The local file first: nothing of this session is left unsaved.
    UserInfoManager::SaveNow();
    records->SaveToServerWithAction(wait->OnDone(), wait->OnFailed());
  } else {
    // With no record to save, the wait fails at once instead of holding the logout up for its full
    // ten seconds.
    wait->OnFailed()();
  }
  co_await ReplyWait::Wait(wait, kLogoutWait);
  // The number is shown to the player as it is: 1 saved, 2 failed, 0 no answer in time. It differs
  // from saveResult, where a failure is -1.
  int resultNum = wait->state() == ReplyWait::State::Succeeded ? 1
                  : wait->state() == ReplyWait::State::Failed  ? 2
                                                               : 0;
  Toast("SaveResult : " + std::to_string(resultNum));
  if (FirebaseManager::Exists()) FirebaseManager::Instance()->Logout();
  // Leaves the message on screen for five seconds before the app quits.
  co_await engine::WaitForSeconds{5};
  engine::Device::RequestQuit();
}

// Only asks; nothing is deleted until the question's confirm calls OnConfirm.
void Popup_Setting::OnClickDeleteAccountBtn() {
  if (leaving_ || deleting_) return;
  Popup_Question* question = PopupManager::question();
  if (!question) return MissingNeighbour::Report("Popup_Question");
  question->gameObject()->SetActive(true);
  // The question is a separate popup and may be answered after this one is gone. The handle is
  // tested at that moment, where a plain captured pointer could dangle.
  engine::Handle<Popup_Setting> self(this);
  question->Show(kDeleteQuestion, [self] {
    if (self) self->OnConfirm();
  }, nullptr, nullptr);
}

void Popup_Setting::OnConfirm() {
  // Checked again because time passes between the press and the answer: a logout may have begun,
  // or a deletion may already be running.
  if (leaving_ || deleting_) return;
  deleting_ = true;
  waitDeleteNum = 0;
  std::shared_ptr<ReplyWait> wait = ReplyWait::Make();
  // A missing Firebase manager fails the wait, so IEWait still runs and restores the battle.
  if (FirebaseManager::Exists())
    FirebaseManager::Instance()->DeleteUser(wait->OnSuccess(), wait->OnFailed());
  else
    wait->OnFailed()();
  StartRoutine(IEWait(wait));
}

// Stops the stage battle for the time of the request, then takes one of two ways: a failure hides
// the spinner and restarts the battle, a success clears the local record, logs out and quits. On
// success the spinner stays up to the end.
engine::Routine Popup_Setting::IEWait(std::shared_ptr<ReplyWait> wait) {
  if (PopupManager* popups = PopupManager::Instance()) popups->StopStageBattleRoutines();
  ShowSpinner();
  co_await ReplyWait::Wait(wait, kDeleteWait);
  // On success leaving_ takes over from this flag a few lines down. No co_await lies between them,
  // so the popup cannot be closed in the gap.
  deleting_ = false;
  // No answer within the deadline counts as 2, the same as a refusal.
  waitDeleteNum = wait->state() == ReplyWait::State::Succeeded ? 1 : 2;
  if (waitDeleteNum == 2) {
    Toast(kDeleteFailed);
    HideSpinner();
    // The account is still there: the player plays on.
    RestartStageBattle();
    co_return;
  }
  leaving_ = true;
  // The local record goes first, the logout follows two seconds later and the quit five seconds
  // after that.
  if (UserInfoManager* records = UserInfoManager::Instance()) records->DeleteAcount();
  co_await engine::WaitForSeconds{2};
  if (FirebaseManager::Exists()) FirebaseManager::Instance()->Logout();
  co_await engine::WaitForSeconds{5};
  engine::Device::RequestQuit();
}

// Undoes the stop made in IEWait by starting the current chapter and stage anew. Without a battle
// field this is reported; without current stage data nothing is started.
void Popup_Setting::RestartStageBattle() {
  StageBattleField* field = engine::FindObjectOfType<StageBattleField>();
  if (!field) return MissingNeighbour::Report("StageBattleField (restart after a failed deletion)");
  StageBattle& battle = field->battle();
  if (battle.nowStageData)
    battle.StartNewStage(battle.nowStageData->chapter, battle.nowStageData->stage);
}

// Only stores the login mark as 0 and flushes it. Unlike OnClickLogoutBtn, it neither saves the
// game, signs out of Firebase nor quits.
void Popup_Setting::Logout() {
  engine::Preferences::SetInt("Login", 0);
  engine::Preferences::Save();
}
