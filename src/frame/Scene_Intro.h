#pragma once

#include <array>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/DateTime.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class AppleLogin;
class Popup_Alert;
class Popup_Question;
class Prologue;
class ScreenBuilder;
class UI_CreateNickname;
class UI_ServerSelectBtn;
class UserInfo;

// The controller of the start-up scene "Intro_v1": from the first frame to
// the load of "Stage_v1". It waits for the game data, brings up the back-end
// client and signs the player in, lets the player pick one of two save
// slots, runs the back end's start check, chooses between the local and the
// cloud copy of the save, shows the prologue to a new player and loads the
// stage scene. One state variable, changed only through SetIntro.
//
// Unlike a wait that hangs on a gauge or spinner, every failure here ends in
// a message: a table that did not load shows its error with a way to quit; a
// failed sign-in or set-up step returns to the login panel; the start check
// and the cloud read give up after kBackendWait seconds of real time and ask
// to retry or quit. A cloud read that failed never counts as "no cloud copy".
class Scene_Intro : public engine::Component {
 public:
  enum class E_IntroState {
    viewLogo = 0,
    loadDatabase = 1,
    internetConnection = 2,
    initAuth = 3,
    initDatabase = 4,
    initFunction = 5,
    waitForLogin = 6,
    login = 7,
    waitForServer = 8,
    connectServer = 9,
    startCheck = 10,
    alertPopupForStartCheck = 11,
    userInfoCheck = 12,
    agreeTerms = 13,
    viewPrologue = 14,
    enterStage = 15,
  };
  // Taps on the hidden title button that reveal the guest button.
  static constexpr int kCheatTaps = 10;
  // Real seconds the start check, the cloud read and each set-up step may take.
  static constexpr float kBackendWait = 10;

  static const char* StateName(E_IntroState state);

  void Build(ScreenBuilder& ui);
  void SetIntro(E_IntroState state);

  void OnClickGuestLogin(bool isAuto);
  void OnClickGpgsLogin();
  void OnClickAppleLogin();
  void OnLoginSuccess();
  void OnClickGuestToGpgs();
  void OnClickCheckCurrentUid();
  void OnClickFuncBtn();
  void OnClickCheatBtn();
  void OnClickServer(int server);
  void OnClickQuit();

  static bool IsRecentData(const DateTime& oDate, const DateTime& dDate);
  // Text 90032, two line breaks, then text 90033 with "{0}" the save date.
  static std::string DeviceQuestionText(const std::string& question, const std::string& dateLine,
                                        const DateTime& cloudSaveDate);
  // "yyyy/MM/dd HH:mm:ss" of the date moved to Korean time.
  static std::string KoreanDateText(const DateTime& date);
  // The mailto address of ContactAdmin.
  std::string ContactAdminAddress() const;
  void ContactAdmin();
  void CheckPrologue();
  void ViewPrologue();

  // The scene's alert and covers, shared with the nickname screen.
  void ShowAlert(int textIdx, std::function<void()> onClose);
  void ShowAlertText(const std::string& text, std::function<void()> onClose);
  void ShowNetworkSpinner();
  void HideLoadingCovers();

  engine::Image* imgIntroGauge = nullptr;
  engine::GameObject* goGauge = nullptr;
  engine::GameObject* goLoginPanel = nullptr;
  engine::GameObject* goGoogleLogin = nullptr;
  engine::GameObject* goAppleLogin = nullptr;
  engine::GameObject* goGuestLogin = nullptr;
  engine::GameObject* goServerPanel = nullptr;
  std::array<UI_ServerSelectBtn*, 2> serverSelectBtns{};
  engine::Text* textVersion = nullptr;
  engine::Text* textLicense = nullptr;
  engine::GameObject* goErrorPanel = nullptr;
  engine::Text* textError = nullptr;
  AppleLogin* appleLogin = nullptr;
  Prologue* prol = nullptr;
  UI_CreateNickname* nickPopup = nullptr;
  Popup_Alert* alertPopup = nullptr;
  Popup_Question* questionPopup = nullptr;
  std::function<void()> onPrologueEnd;
  int nowServer = 0;
  E_IntroState nowState = E_IntroState::viewLogo;
  int cnum = 0;
  bool stopGoingStartCheck = false;

 protected:
  void Start() override;

 private:
  engine::Routine IELoadDatabase();
  engine::Routine IEInitFirebaseAuth();
  engine::Routine IEInitFirebaseDatabase();
  engine::Routine IEInitFirebaseFunction();
  engine::Routine IEWaitLogin(int kind);
  engine::Routine IEStartCheck();
  engine::Routine IELoadDatabaseAtServer(int server);

  void ShowTableError(const std::string& message);
  void ShowLoginPanel();
  // A sign-in or set-up step failed: tell the player, back to the login panel.
  void LoginFailed(const std::string& why);
  // A back-end wait gave up: retry runs again, quit leaves.
  void AskRetry(std::function<void()> retry);
  void FillServerButtons();
  // Which record of the chosen slot goes on: the local one, the cloud copy,
  // or the cloud copy if the player takes it (saved last on another device).
  enum class SaveChoice { KeepLocal, TakeCloud, AskFirst };
  void EnterUserInfoCheck();
  // Tells the player what went wrong with the save files and, for a record
  // lost with its backup, which record goes on; then runs then.
  void ShowSaveProblems(SaveChoice choice, std::function<void()> then);
  static std::string SaveChoiceText(SaveChoice choice);
  void HandleNotice(const nlohmann::json& notice);
  // Keeps the local record or takes the cloud copy of the chosen slot.
  void DecideSave();
  SaveChoice ChooseSave();
  void CarryOut(SaveChoice choice);
  void KeepLocal();
  void TakeCloudCopy();
  void ShowQuestion(const std::string& text, int titleIdx, int leftIdx, int rightIdx,
                    std::function<void()> onConfirm, std::function<void()> onCancel,
                    std::function<void()> onClose);
  std::string Text(int textIdx) const;

  bool loginFailed_ = false;
  // Counts sign-in attempts, so a late answer to an abandoned one is ignored.
  int loginAttempt_ = 0;
  bool startCheckFailed_ = false;
};
