/*
 * Drives the start of the game as a state machine: table loading, back-end set-up, sign-in, choice
 * of save slot, start check, choice between local and cloud save, then the prologue or the stage
 * scene. SetIntro enters a state and starts its work, often a routine that polls a condition up to
 * a deadline and then calls SetIntro for the next one. Failures branch off to a popup that
 * retries, returns to the login panel or quits. Callbacks hold a Handle to the scene and test it
 * first, because an answer can arrive after the scene is gone.
 */
#include "frame/Scene_Intro.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/AddressSettings.h"
#include "app/SceneLoader.h"
#include "app/SoundManager.h"
#include "app/SupportMail.h"
#include "app/SystemManager.h"
#include "data/DataSet.h"
#include "data/TableDataManager.h"
#include "data/TableLoadErrors.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/Popup_Alert.h"
#include "frame/Popup_Question.h"
#include "frame/Prologue.h"
#include "frame/UI_CreateNickname.h"
#include "frame/UI_DataLoading.h"
#include "frame/UI_ServerSelectBtn.h"
#include "player/SaveProblems.h"
#include "player/UserInfoManager.h"
#include "services/AppleLogin.h"
#include "services/FirebaseManager.h"
#include "services/GpgsManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

using State = Scene_Intro::E_IntroState;

// Tests Exists before asking for the instance, so callers get null when the manager is absent. The
// routines call this again after each wait instead of keeping the pointer, since the manager may
// have gone in the meantime.
FirebaseManager* Client() {
  return FirebaseManager::Exists() ? FirebaseManager::Instance() : nullptr;
}

void Funnel(int step, const std::string& name) {
  if (FirebaseManager* client = Client()) client->LogNewUserEvent(step, name);
}

// Needs the manager, its auth object and a current user; a remembered login preference alone does
// not count as signed in.
bool SignedIn(FirebaseManager* client) {
  return client && client->auth && client->auth->currentUser().has_value();
}

}  // namespace

// The table is indexed by the numeric value of the state, so its order has to follow the enum and
// a new state needs an entry here as well as a higher bound in the check below. Values outside 0
// to 15 give "unknown" instead of reading past the table.
const char* Scene_Intro::StateName(E_IntroState state) {
  static const char* names[] = {"viewLogo",      "loadDatabase",
                                "internetConnection", "initAuth",
                                "initDatabase",  "initFunction",
                                "waitForLogin",  "login",
                                "waitForServer", "connectServer",
                                "startCheck",    "alertPopupForStartCheck",
                                "userInfoCheck", "agreeTerms",
                                "viewPrologue",  "enterStage"};
  int index = static_cast<int>(state);
  return index >= 0 && index < 16 ? names[index] : "unknown";
}

// ---- Layout ----------------------------------------------------------------

void Scene_Intro::Build(ScreenBuilder& ui) {
  ui.Root().Fill();
  ui.Image("Background").Fill().Color(Palette::Background());
  ui.Label("Title", FrameText::Get(125013), 72).At(UiAlign::Top, 0, -110).Size(900, 110).Bold()
      .TextColor(Palette::Gold());
  ui.Label("SubTitle", "KINGDOMS", Palette::kTitleSize).At(UiAlign::Top, 0, -210)
      .Size(600, 50).TextColor(Palette::Muted());
  ui.Button("CheatBtn", "").At(UiAlign::TopLeft, 0, 0).Size(120, 120).Color({0, 0, 0, 0})
      .OnClick([this] { OnClickCheatBtn(); });
  ui.Label("TextVersion", "", Palette::kSmallSize).At(UiAlign::BottomRight, -24, 16)
      .Size(300, 30).Align(engine::TextAnchor::LowerRight).TextColor(Palette::Muted())
      .Bind("textVersion", textVersion);
  ui.Label("TextLicense", "© Kingdoms. All rights reserved.", Palette::kSmallSize)
      .At(UiAlign::Bottom, 0, 16).Size(700, 30).TextColor(Palette::Muted())
      .Bind("textLicense", textLicense);

  ui.Object("Gauge").At(UiAlign::Bottom, 0, 110).Size(800, 28).Bind("goGauge", goGauge)
      .Children([&] {
        ui.Image("Track", "panel").Fill();
        ui.Image("Fill").Fill(3).Color(Palette::Gold())
            .Filled(engine::Image::FillMethod::Horizontal, 0, 0)
            .Bind("imgIntroGauge", imgIntroGauge);
      });

  ui.Panel("LoginPanel").At(UiAlign::Bottom, 0, 90).Size(560, 300).Title(FrameText::Get(125014))
      .Bind("goLoginPanel", goLoginPanel).Children([&] {
        ui.Button("GoogleLogin", FrameText::Get(125015), ButtonStyle::Green)
            .At(UiAlign::Top, 0, -90).Size(440, 80).OnClick([this] { OnClickGpgsLogin(); })
            .Bind("goGoogleLogin", goGoogleLogin);
        // Sits at the same place as the Google button; ShowLoginPanel activates one of the two by
        // platform, so they do not overlap on screen.
        ui.Button("AppleLogin", "Apple", ButtonStyle::Grey).At(UiAlign::Top, 0, -90)
            .Size(440, 80).OnClick([this] { OnClickAppleLogin(); })
            .Bind("goAppleLogin", goAppleLogin);
        ui.Button("GuestLogin", FrameText::Get(125016), ButtonStyle::Blue).At(UiAlign::Top, 0, -190)
            .Size(440, 80).OnClick([this] { OnClickGuestLogin(false); })
            .Bind("goGuestLogin", goGuestLogin);
      });

  ui.Object("ServerPanel").At(UiAlign::Bottom, 0, 70).Size(960, 320)
      .Bind("goServerPanel", goServerPanel).Children([&] {
        for (int i = 0; i < 2; ++i) {
          ScreenNode slot = ui.Widget<UI_ServerSelectBtn>("ServerSelectBtn" + std::to_string(i + 1));
          slot.At(UiAlign::Center, i == 0 ? -240 : 240, 0).Size(440, 300);
          serverSelectBtns[i] = slot.object()->GetComponent<UI_ServerSelectBtn>();
          serverSelectBtns[i]->SetSlotTitle(FrameText::Get(125017, {std::to_string(i + 1)}));
          // A copy made per pass and captured by value: the listener runs long after the loop,
          // when i no longer exists. The left button hands 1 to OnClickServer and the right one 2.
          int server = i + 1;
          slot.object()->GetComponentInChildren<engine::Button>()->onClick.AddListener(
              [this, server] { OnClickServer(server); });
        }
      });
  ui.NoteBinding("serverSelectBtns", serverSelectBtns[0]->gameObject());

  ui.Panel("ErrorPanel").At(UiAlign::Center).Size(900, 420).Title(FrameText::Get(125018))
      .Active(false).Bind("goErrorPanel", goErrorPanel).Children([&] {
        ui.Label("TextError", "", Palette::kBodySize).Fill(32, 88, 32, 120).Plain()
            .Bind("textError", textError);
        ui.Button("QuitBtn", FrameText::Get(90029), ButtonStyle::Red).At(UiAlign::Bottom, 0, 28)
            .Size(260, 80).OnClick([this] { OnClickQuit(); });
      });

  // The comic and the nickname panel sit on their own canvas, which survives
  // the load of the stage scene; the dialogs on one above everything.
  engine::GameObject* comicCanvas = ScreenBuilder::CreateCanvas("PrologueCanvas", 20);
  prol = ScreenBuilder::Make<Prologue>(comicCanvas, "Prologue");
  nickPopup = ScreenBuilder::Make<UI_CreateNickname>(comicCanvas, "UI_CreateNickname");
  // The two are linked because the comic itself opens the nickname panel after its slide, without
  // going through this scene. Both links have to be set before SetPrologue is called.
  prol->nickPopup = nickPopup;
  nickPopup->sceneIntro = this;
  engine::GameObject* dialogCanvas = ScreenBuilder::CreateCanvas("IntroPopupCanvas", 40);
  questionPopup = ScreenBuilder::Make<Popup_Question>(dialogCanvas, "Popup_Question");
  alertPopup = ScreenBuilder::Make<Popup_Alert>(dialogCanvas, "Popup_Alert");
  ui.NoteBinding("prol", prol->gameObject());
  ui.NoteBinding("alertPopup", alertPopup->gameObject());
  ui.NoteBinding("questionPopup", questionPopup->gameObject());
  appleLogin = gameObject()->AddComponent<AppleLogin>();
}

// ---- States ------------------------------------------------------------------

void Scene_Intro::Start() {
  // Brings the scene to a known look whatever Build left active: the gauge alone is shown, empty,
  // until the tables are in. The licence and version texts come back in waitForLogin.
  goGauge->SetActive(true);
  goLoginPanel->SetActive(false);
  goServerPanel->SetActive(false);
  goErrorPanel->SetActive(false);
  textLicense->gameObject()->SetActive(false);
  textVersion->gameObject()->SetActive(false);
  prol->gameObject()->SetActive(false);
  imgIntroGauge->SetFillAmount(0);
  SetIntro(State::loadDatabase);
}

// Enters a state and runs its work at once. Some cases call SetIntro again before returning, so
// nowState can already be a later state when the call comes back: connectServer, for example, ends
// up in startCheck within the same call. Callers should therefore do their own work before calling
// this.
void Scene_Intro::SetIntro(E_IntroState state) {
  engine::Log::Info(std::string("Intro state: ") + StateName(state));
  nowState = state;
  switch (state) {
    case State::loadDatabase:
      StartRoutine(IELoadDatabase());
      break;
    case State::internetConnection:
      if (engine::Device::internetReachability() != engine::NetworkReachability::NotReachable)
        SetIntro(State::initAuth);
      else
        ShowAlert(99008, [] { engine::Device::RequestQuit(); });
      break;
    case State::initAuth:
      StartRoutine(IEInitFirebaseAuth());
      break;
    case State::initDatabase:
      Funnel(1, "로딩");
      StartRoutine(IEInitFirebaseDatabase());
      break;
    case State::initFunction:
      StartRoutine(IEInitFirebaseFunction());
      break;
    case State::waitForLogin: {
      Funnel(2, "타이틀");
      textLicense->gameObject()->SetActive(true);
      textVersion->gameObject()->SetActive(true);
      textVersion->SetText(engine::Device::applicationVersion());
      // The remembered way of signing in: 0 means none yet and shows the panel, 1 is a guest, and
      // 2 is a platform account. With a live session, 1 goes straight to the save slots; without
      // one, the guest sign-in runs again with no question asked.
      int kind = engine::Preferences::GetInt("Login", 0);
      FirebaseManager* client = Client();
      if (kind == 1) {
        if (SignedIn(client))
          SetIntro(State::waitForServer);
        else
          OnClickGuestLogin(true);
      } else if (kind == 0) {
        ShowLoginPanel();
      } else if (SystemManager::isApple()) {
        std::string appleId = engine::Preferences::GetString(AppleLogin::kUserIdKey, "");
        if (appleId.empty()) {
          OnClickAppleLogin();
        } else if (!SignedIn(client)) {
          // The id alone signs nobody in to the back end (the session was
          // lost or ended): without a user no save could reach the cloud.
          engine::Log::Warning("A remembered Apple id without a back-end user: sign in again");
          ShowLoginPanel();
        } else {
          engine::Handle<Scene_Intro> self(this);
          appleLogin->CheckCredentialStatusForUserId(
              appleId, [self] { if (self) self->SetIntro(State::waitForServer); },
              [self] { if (self) self->OnClickAppleLogin(); });
        }
      } else if (SignedIn(client)) {
        engine::Log::Info("Signed in as " + client->GetUserId());
        SetIntro(State::waitForServer);
      } else {
        OnClickGpgsLogin();
      }
      break;
    }
    case State::login:
      goLoginPanel->SetActive(false);
      ShowNetworkSpinner();
      break;
    case State::waitForServer:
      // The slots are filled before the panel appears, so old labels are not seen.
      FillServerButtons();
      HideLoadingCovers();
      goServerPanel->SetActive(true);
      break;
    case State::connectServer:
      ShowNetworkSpinner();
      goServerPanel->SetActive(false);
      SetIntro(State::startCheck);
      break;
    case State::startCheck:
      StartRoutine(IEStartCheck());
      break;
    case State::alertPopupForStartCheck:
      HideLoadingCovers();
      break;
    case State::userInfoCheck:
      EnterUserInfoCheck();
      break;
    case State::viewPrologue:
      Funnel(3, "프롤로그1");
      HideLoadingCovers();
      CheckPrologue();
      break;
    case State::viewLogo:
    case State::agreeTerms:
    case State::enterStage:
      break;
  }
}

// ---- Data wait -------------------------------------------------------------------

engine::Routine Scene_Intro::IELoadDatabase() {
  co_await engine::NextFrame{};
  DataSet* barrier = DataSet::Instance();
  if (!barrier) {
    ShowTableError("The start-up barrier is missing from the scene.");
    co_return;
  }
  const int total = static_cast<int>(barrier->isInstanceLoaded.size());
  while (true) {
    // Fetched again in each pass, because the barrier can disappear between two frames; the
    // routine then ends quietly.
    barrier = DataSet::Instance();
    if (!barrier) co_return;
    // Tested before the count: a failed table may never raise the count to the total, and the loop
    // would go on waiting without telling the player.
    if (barrier->isTableLoadFailed) {
      ShowTableError(barrier->tableLoadError);
      co_return;
    }
    int count = barrier->LoadedCount();
    imgIntroGauge->SetFillAmount(static_cast<float>(count) / static_cast<float>(total));
    if (count == total) {
      goGauge->SetActive(false);
      SetIntro(State::initAuth);
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

// Shows the first recorded table error with its file, sheet and row, or the given message when
// none was recorded. A row of 0 or less is printed as "-". The log gets the given message in both
// cases. No further state is entered, so the quit button is what the panel offers.
void Scene_Intro::ShowTableError(const std::string& message) {
  std::string text = "The game data could not be loaded:\n" + message;
  const auto& errors = Tabrel::QX::TableLoadErrors::All();
  if (!errors.empty()) {
    const auto& first = errors.front();
    text = "The game data could not be loaded.\nFile: " + first.file + "\nSheet: " + first.sheet +
           "\nRow: " + (first.row > 0 ? std::to_string(first.row) : std::string("-")) + "\n" +
           first.message;
  }
  engine::Log::Error("Start-up stopped: " + message);
  goGauge->SetActive(false);
  textError->SetText(text);
  goErrorPanel->SetActive(true);
}

void Scene_Intro::OnClickQuit() {
  engine::Device::RequestQuit();
}

// ---- Back-end set-up and sign-in ----------------------------------------------------

engine::Routine Scene_Intro::IEInitFirebaseAuth() {
  FirebaseManager* client = Client();
  if (client && !client->isAuthInited) client->InitFirebase();
  double deadline = engine::Time::unscaledTimeAsDouble() + kBackendWait;
  // Ends on success, on the deadline, or early when the manager has no app object, since waiting
  // longer would not help then. The result is read afterwards from isAuthInited, not from the
  // reason the wait ended.
  engine::WaitUntil until{[deadline] {
    FirebaseManager* c = Client();
    return (c && c->isAuthInited) || engine::Time::unscaledTimeAsDouble() > deadline ||
           (c && !c->app);
  }};
  co_await until;
  client = Client();
  if (!client || !client->isAuthInited) {
    LoginFailed("the back end could not be started");
    co_return;
  }
  SetIntro(State::initDatabase);
}

// Opens the database and the document store, gives them one frame, then goes by isDatabaseInited.
// An earlier success skips the opening, so passing through this state again after a failed sign-in
// does not open them twice.
engine::Routine Scene_Intro::IEInitFirebaseDatabase() {
  FirebaseManager* client = Client();
  if (client && !client->isDatabaseInited) {
    client->InitDatabase();
    client->InitFireStore();
  }
  co_await engine::NextFrame{};
  client = Client();
  if (!client || !client->isDatabaseInited) {
    LoginFailed("the databases could not be opened");
    co_return;
  }
  SetIntro(State::initFunction);
}

// The last set-up step, built like the one before it. Reaching waitForLogin from here also
// restarts a remembered sign-in, so a player who had to repeat the set-up need not choose again.
engine::Routine Scene_Intro::IEInitFirebaseFunction() {
  FirebaseManager* client = Client();
  if (client && !client->isFunctionInited) client->InitFunctions();
  co_await engine::NextFrame{};
  client = Client();
  if (!client || !client->isFunctionInited) {
    LoginFailed("the callable functions could not be opened");
    co_return;
  }
  SetIntro(State::waitForLogin);
}

// Picks the buttons by platform. The guest button is shown once cnum has reached kCheatTaps, or on
// Apple devices when the remote value equals this application version.
void Scene_Intro::ShowLoginPanel() {
  HideLoadingCovers();
  bool apple = SystemManager::isApple();
  goGoogleLogin->SetActive(!apple);
  goAppleLogin->SetActive(apple);
  bool guest = cnum >= kCheatTaps;
  if (apple) {
    FirebaseManager* client = Client();
    guest = guest || (client && client->GetRemoteValue("ios_cheat_ver") ==
                                    engine::Device::applicationVersion());
  }
  goGuestLogin->SetActive(guest);
  goLoginPanel->SetActive(true);
}

// Common end of a failed set-up step or sign-in. Raising loginAttempt_ makes late answers to the
// failed attempt, and a routine still waiting on it, find a different number and do nothing.
void Scene_Intro::LoginFailed(const std::string& why) {
  engine::Log::Error("Sign-in failed: " + why);
  ++loginAttempt_;
  HideLoadingCovers();
  // Assigned directly and not through SetIntro, because entering waitForLogin would start the
  // remembered sign-in at once and could fail in a loop. The player gets the panel after closing
  // the alert instead.
  nowState = State::waitForLogin;
  engine::Handle<Scene_Intro> self(this);
  ShowAlert(2, [self] {
    if (self) self->ShowLoginPanel();
  });
}

// Runs in two passes: a tap comes in with false and asks first, and confirming calls it again with
// true. The automatic sign-in from waitForLogin enters with true and skips the question.
void Scene_Intro::OnClickGuestLogin(bool isAuto) {
  if (!isAuto) {
    engine::Handle<Scene_Intro> self(this);
    ShowQuestion(Text(90037), 0, 0, 0, [self] { if (self) self->OnClickGuestLogin(true); },
                 nullptr, nullptr);
    return;
  }
  FirebaseManager* client = Client();
  if (!client || !client->IsInitedAll()) {
    // An earlier set-up step failed: run it again before signing in.
    SetIntro(State::initAuth);
    return;
  }
  SetIntro(State::login);
  SoundManager::Sfx(E_Sound::Effect_Tap);
  // The number ties the callbacks to this attempt. If attempt 3 is given up and attempt 4 begins,
  // a late failure of 3 no longer matches and cannot fail 4. The flag is cleared before the
  // request, so that a failure reported immediately is not wiped out.
  int attempt = ++loginAttempt_;
  loginFailed_ = false;
  engine::Handle<Scene_Intro> self(this);
  client->LoginAsGuest(
      [self, attempt] {
        if (self && self->loginAttempt_ == attempt) self->loginFailed_ = true;
      },
      nullptr);
  // No success handler is passed above; the routine sees success through willLoad. The 1 is the
  // kind that gets remembered.
  StartRoutine(IEWaitLogin(1));
}

void Scene_Intro::OnClickGpgsLogin() {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  FirebaseManager* client = Client();
  if (!client || !client->IsInitedAll()) {
    SetIntro(State::initAuth);
    return;
  }
  int attempt = ++loginAttempt_;
  loginFailed_ = false;
  engine::Handle<Scene_Intro> self(this);
  // Looked up after the attempt number was raised; if the service is absent, LoginFailed raises it
  // again and no waiting routine is started.
  GpgsManager* games = GpgsManager::Exists() ? GpgsManager::Instance() : nullptr;
  if (!games) {
    LoginFailed("the games service is not there");
    return;
  }
  games->Login(
      [self, attempt] {
        if (self && self->loginAttempt_ == attempt) self->loginFailed_ = true;
      },
      [] {
        if (FirebaseManager* c = Client()) c->willLoad = true;
      },
      false);
  SetIntro(State::login);
  StartRoutine(IEWaitLogin(2));
}

void Scene_Intro::OnClickAppleLogin() {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  int attempt = ++loginAttempt_;
  loginFailed_ = false;
  engine::Handle<Scene_Intro> self(this);
  // Works like the games sign-in: one callback marks the attempt as failed, the other sets
  // willLoad, and IEWaitLogin turns either into the next state.
  appleLogin->FourthWithQuick(
      [self, attempt] {
        if (self && self->loginAttempt_ == attempt) self->loginFailed_ = true;
      },
      [] {
        if (FirebaseManager* c = Client()) c->willLoad = true;
      });
  SetIntro(State::login);
  StartRoutine(IEWaitLogin(2));
}

// Waits for one sign-in attempt to succeed, fail or run out of time. The preference is written
// only after success, so a failed try leaves the remembered way of signing in as it was. Kind 1
// stores a guest; other kinds go through OnLoginSuccess, which stores 2.
engine::Routine Scene_Intro::IEWaitLogin(int kind) {
  int attempt = loginAttempt_;
  double deadline = engine::Time::unscaledTimeAsDouble() + kBackendWait;
  engine::WaitUntil until{[this, deadline] {
    FirebaseManager* c = Client();
    return (c && c->willLoad) || loginFailed_ || engine::Time::unscaledTimeAsDouble() > deadline;
  }};
  co_await until;
  // Another attempt or a reported failure has taken over, so this routine must not touch the state
  // or show a second alert.
  if (attempt != loginAttempt_) co_return;
  FirebaseManager* client = Client();
  if (!client || !client->willLoad) {
    LoginFailed(loginFailed_ ? "the back end refused the sign-in" : "no answer from the back end");
    co_return;
  }
  if (kind == 1) {
    engine::Preferences::SetInt("Login", 1);
    engine::Preferences::Save();
    SetIntro(State::waitForServer);
  } else {
    OnLoginSuccess();
  }
}

void Scene_Intro::OnLoginSuccess() {
  engine::Preferences::SetInt("Login", 2);
  engine::Preferences::Save();
  SetIntro(State::waitForServer);
}

void Scene_Intro::OnClickGuestToGpgs() {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  FirebaseManager* client = Client();
  if (!client) return;
  client->SetGuestToGpgs([] { engine::Log::Error("The account link failed"); },
                         [] { engine::Log::Info("The account is linked to the games service"); });
}

void Scene_Intro::OnClickCheckCurrentUid() {
  FirebaseManager* client = Client();
  engine::Log::Info("Current user: " + (client ? client->GetUserId() : std::string()));
}

void Scene_Intro::OnClickFuncBtn() {
  SoundManager::Sfx(E_Sound::Effect_Tap);
}

// Taps count in every state, but the button is switched on here only while waiting for the login.
// Taps made earlier are not lost, since ShowLoginPanel looks at the same counter.
void Scene_Intro::OnClickCheatBtn() {
  ++cnum;
  if (cnum >= kCheatTaps && nowState == State::waitForLogin) goGuestLogin->SetActive(true);
}

// ---- Save slots and the start check --------------------------------------------------

void Scene_Intro::FillServerButtons() {
  for (int slot = 1; slot <= 2; ++slot) {
    std::unique_ptr<UserInfo> record = UserInfoManager::GetUserInfo(slot);
    if (record)
      serverSelectBtns[slot - 1]->Set(record->user.nowLevel,
                                      record->user.displayName.value_or(""));
    else
      serverSelectBtns[slot - 1]->Set(-1, "");
  }
}

void Scene_Intro::OnClickServer(int server) {
  // The first tap moves the state on, so a quick second tap on either slot is dropped and cannot
  // start another check or change nowServer under the running one.
  if (nowState != State::waitForServer) return;
  SoundManager::Sfx(E_Sound::Effect_Tap);
  nowServer = server;
  engine::Preferences::SetInt("Server", server);
  engine::Preferences::Save();
  SetIntro(State::connectServer);
}

engine::Routine Scene_Intro::IEStartCheck() {
  FirebaseManager* client = Client();
  if (!client) co_return;
  ShowNetworkSpinner();
  // The answer is appended to rrList, so the length before the request is also the index of the
  // answer: with 2 entries already there, the wait ends at length 3 and rrList[2] is read. It has
  // to be taken before StartCheck is called.
  size_t before = client->rrList.size();
  startCheckFailed_ = false;
  engine::Handle<Scene_Intro> self(this);
  client->StartCheck(nowServer, [self] {
    if (self) self->startCheckFailed_ = true;
  });
  double deadline = engine::Time::unscaledTimeAsDouble() + kBackendWait;
  engine::WaitUntil until{[this, before, deadline] {
    FirebaseManager* c = Client();
    return !c || c->rrList.size() > before || startCheckFailed_ ||
           engine::Time::unscaledTimeAsDouble() > deadline;
  }};
  co_await until;
  client = Client();
  // The list length decides, so an answer that is there counts even if the deadline passed in the
  // same frame. Otherwise the player is asked, and a retry enters startCheck again with a fresh
  // index and deadline.
  if (!client || client->rrList.size() <= before) {
    engine::Log::Error(startCheckFailed_ ? "The start check failed"
                                         : "The start check did not answer in time");
    AskRetry([self] {
      if (self) self->SetIntro(State::startCheck);
    });
    co_return;
  }
  nlohmann::json notices = client->rrList[before];
  if (!notices.is_array() || notices.empty()) {
    // No notice is the usual answer; anything but a list is a fault of the back end.
    if (notices.is_array())
      engine::Log::Info("The start check returned no notices");
    else
      engine::Log::Error("The start check answered with something other than a list");
    SetIntro(State::userInfoCheck);
    co_return;
  }
  // Notices are handled one at a time: HandleNotice raises stopGoingStartCheck when it opens a
  // popup, and the loop stands still until the flag drops. With an ignored notice the flag stays
  // down and the loop goes on.
  for (const nlohmann::json& notice : notices) {
    HandleNotice(notice);
    engine::WaitWhile noticeOpen{[this] { return stopGoingStartCheck; }};
    co_await noticeOpen;
  }
  SetIntro(State::userInfoCheck);
}

// Shows one notice, chosen by its whole-number type. Type 3 is the one that lets the start go on,
// by clearing the flag when its alert closes. Types 1, 2 and 4 leave the flag up, so the check
// stays blocked behind the store page, the support mail or quitting. An unknown type clears the
// flag and shows nothing.
void Scene_Intro::HandleNotice(const nlohmann::json& notice) {
  if (!notice.is_object() || !notice.contains("notice_type")) return;
  const nlohmann::json& typeValue = notice["notice_type"];
  if (!typeValue.is_number_integer()) {
    engine::Log::Warning("A start-check notice without a whole-number type was passed over");
    return;
  }
  int64_t type = typeValue.get<int64_t>();
  std::string text;
  if (notice.contains("urentNotice") && notice["urentNotice"].is_string())
    text = notice["urentNotice"].get<std::string>();
  // Raised before a popup opens, so that a close handler clears it afterwards and not the other
  // way round.
  stopGoingStartCheck = true;
  engine::Handle<Scene_Intro> self(this);
  switch (type) {
    case 1:
      alertPopup->gameObject()->SetActive(true);
      alertPopup->ShowWithTitle(90027, 90026, 0,
                                [] { engine::Device::OpenURL(AddressSettings::storePage()); });
      break;
    case 2: {
      auto quit = [] { engine::Device::RequestQuit(); };
      ShowQuestion(Text(90035), 0, 90036, 90029,
                   [self] {
                     if (self) self->ContactAdmin();
                   },
                   quit, quit);
      break;
    }
    case 3:
      ShowAlertText(text, [self] {
        if (self) self->stopGoingStartCheck = false;
      });
      break;
    case 4:
      ShowAlertText(text, [] { engine::Device::RequestQuit(); });
      break;
    default:
      stopGoingStartCheck = false;
      return;
  }
  HideLoadingCovers();
}

// ---- The choice of save -------------------------------------------------------------

void Scene_Intro::EnterUserInfoCheck() {
  ShowNetworkSpinner();
  if (UserInfoManager* records = UserInfoManager::Instance()) records->Init(nowServer);
  // A save that could not be read is told once the cloud copy is known, so the
  // player hears which record goes on.
  StartRoutine(IELoadDatabaseAtServer(nowServer));
}

// Tells the player about local records that could not be read, then runs the given step. Without
// problems the step runs at once; otherwise it waits until the alert is closed. Several problems
// share one alert, separated by blank lines.
void Scene_Intro::ShowSaveProblems(SaveChoice choice, std::function<void()> then) {
  const auto& problems = SaveProblems::problems();
  if (problems.empty()) {
    then();
    return;
  }
  std::string text;
  for (const SaveProblems::Problem& problem : problems) {
    if (!text.empty()) text += "\n\n";
    text += problem.message;
    // What goes on, where the message alone does not say it.
    bool lost = problem.kind == SaveProblems::Kind::StartedAfresh;
    // A restored backup needs the extra sentence only when the cloud copy may replace it. When the
    // local record is kept, the problem's own message is enough.
    bool replaced =
        problem.kind == SaveProblems::Kind::RestoredFromBackup && choice != SaveChoice::KeepLocal;
    if (lost || replaced) {
      std::string outcome = SaveChoiceText(choice);
      text += " " + outcome;
      engine::Log::Info("save slot " + std::to_string(problem.slot) + ": " + outcome);
    }
    if (!problem.setAside.empty()) text += "\n(" + problem.setAside + ")";
  }
  // The text is complete by now, so clearing the list keeps the same problems from being told
  // again if the check runs once more.
  SaveProblems::Clear();
  HideLoadingCovers();
  ShowAlertText(text, std::move(then));
}

std::string Scene_Intro::SaveChoiceText(SaveChoice choice) {
  switch (choice) {
    case SaveChoice::KeepLocal:
      return "A new record was started.";
    case SaveChoice::TakeCloud:
      return "The copy saved on the server is used.";
    case SaveChoice::AskFirst:
      return "The copy saved on the server can be taken instead.";
  }
  return {};
}

// Fetches the cloud records and the stored device id, and goes on to the decision once the three
// completion flags are set or the time is up. A retry starts this routine again from the top, with
// new requests and a new deadline.
engine::Routine Scene_Intro::IELoadDatabaseAtServer(int server) {
  FirebaseManager* client = Client();
  if (!client) co_return;
  ShowNetworkSpinner();
  client->GetUserDatabase();
  client->GetDeviceIdInServer(server);
  double deadline = engine::Time::unscaledTimeAsDouble() + kBackendWait;
  engine::WaitUntil until{[deadline] {
    FirebaseManager* c = Client();
    return !c ||
           (c->isMyInfoFoundServer1 && c->isMyInfoFoundServer2 && c->isMyDeviceIdTaskCompleted) ||
           engine::Time::unscaledTimeAsDouble() > deadline;
  }};
  co_await until;
  client = Client();
  if (!client) co_return;
  // After a timeout the read result still decides: Found and Empty both lead on to DecideSave,
  // other results to the retry question. Treating an unread copy as empty could let an older local
  // record win.
  FirebaseManager::CloudRead read = client->readNowServer();
  if (read != FirebaseManager::CloudRead::Found && read != FirebaseManager::CloudRead::Empty) {
    // Not knowing what the cloud holds is not the same as it holding nothing.
    engine::Log::Error("The cloud copy of slot " + std::to_string(server) + " could not be read");
    engine::Handle<Scene_Intro> self(this);
    AskRetry([self, server] {
      if (self) self->StartRoutine(self->IELoadDatabaseAtServer(server));
    });
    co_return;
  }
  DecideSave();
}

bool Scene_Intro::IsRecentData(const DateTime& oDate, const DateTime& dDate) {
  // Equal dates count as recent, so a tie keeps the local record.
  return oDate >= dDate;
}

// Chooses without changing anything. If either copy is missing, the local side stands. A cloud
// copy with experience loses only to a local one that has experience too and is at least as
// recent: a local record with 0 experience saved today gives way to a cloud copy with 500 saved
// yesterday. If the cloud copy has none, the dates alone decide.
Scene_Intro::SaveChoice Scene_Intro::ChooseSave() {
  FirebaseManager* client = Client();
  UserInfoManager* records = UserInfoManager::Instance();
  UserInfo* local = records ? records->userInfo() : nullptr;
  UserInfo* cloud = client ? client->userInfoNowServer() : nullptr;
  bool keepLocal = true;
  if (cloud && local) {
    const UserInfo::User& l = local->user;
    const UserInfo::User& c = cloud->user;
    if (c.totalExp > BigInteger(0))
      keepLocal = l.totalExp > BigInteger(0) && IsRecentData(l.saveDate, c.saveDate);
    else
      keepLocal = IsRecentData(l.saveDate, c.saveDate);
  }
  // Past this point a cloud copy was found, which means client is not null. A matching device id
  // takes the cloud copy without asking; a different or absent id puts the question to the player.
  if (keepLocal) return SaveChoice::KeepLocal;
  if (client->deviceIdInServer1 &&
      *client->deviceIdInServer1 == engine::Device::deviceUniqueIdentifier())
    return SaveChoice::TakeCloud;
  return SaveChoice::AskFirst;
}

void Scene_Intro::DecideSave() {
  // Chosen once and handed to both steps, so that what the alert announces is also what gets
  // carried out.
  SaveChoice choice = ChooseSave();
  engine::Handle<Scene_Intro> self(this);
  ShowSaveProblems(choice, [self, choice] {
    if (self) self->CarryOut(choice);
  });
}

void Scene_Intro::CarryOut(SaveChoice choice) {
  if (choice == SaveChoice::KeepLocal) {
    KeepLocal();
    return;
  }
  if (choice == SaveChoice::TakeCloud) {
    TakeCloudCopy();
    return;
  }
  FirebaseManager* client = Client();
  UserInfo* cloud = client ? client->userInfoNowServer() : nullptr;
  if (!cloud) return;
  HideLoadingCovers();
  engine::Handle<Scene_Intro> self(this);
  // Quit and closing the question both leave without taking or keeping
  // either copy; the next start asks again.
  ShowQuestion(DeviceQuestionText(Text(90032), Text(90033), cloud->user.saveDate), 90020, 90034,
               90029,
               [self] {
                 if (self) self->TakeCloudCopy();
               },
               [] { engine::Device::RequestQuit(); }, nullptr);
  // Makes closing run the cancel handler, which is why no close handler is passed above.
  questionPopup->SetCloseAsCancel();
}

void Scene_Intro::KeepLocal() {
  if (FirebaseManager* client = Client()) client->SetDeviceIdInServer();
  SetIntro(State::viewPrologue);
}

void Scene_Intro::TakeCloudCopy() {
  FirebaseManager* client = Client();
  UserInfoManager* records = UserInfoManager::Instance();
  UserInfo* cloud = client ? client->userInfoNowServer() : nullptr;
  if (!records || !cloud) return;
  // A full copy, so the record in use has its own lifetime and later changes to it do not reach
  // the client's cloud copy. CheckData runs on the new record before it is saved, and the save
  // comes before the next state reads it.
  records->_userInfo = std::make_unique<UserInfo>(*cloud);
  records->CheckData();
  UserInfoManager::SaveNow();
  client->SetDeviceIdInServer();
  SetIntro(State::viewPrologue);
}

// Shifts the time by nine hours first and splits it afterwards, so the date rolls over correctly:
// 20:15:07 on the last day of a month prints as 05:15:07 on the first of the next. With a
// four-digit year the text takes 19 characters plus the terminator, well within the buffer.
std::string Scene_Intro::KoreanDateText(const DateTime& date) {
  DateTime korea = date.AddHours(9);
  std::chrono::year_month_day day = korea.Date();
  auto time = korea.TimeOfDay();
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02u/%02u %02d:%02d:%02d", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

std::string Scene_Intro::DeviceQuestionText(const std::string& question,
                                            const std::string& dateLine,
                                            const DateTime& cloudSaveDate) {
  std::string line = dateLine;
  std::string date = KoreanDateText(cloudSaveDate);
  // Only the placeholder is the date; digits of the text itself stay.
  for (size_t at = line.find("{0}"); at != std::string::npos; at = line.find("{0}", at + date.size()))
    line.replace(at, 3, date);
  return question + "\n\n" + line;
}

// ---- Into the stage scene ------------------------------------------------------------

void Scene_Intro::CheckPrologue() {
  UserInfo::User* user = UserInfoManager::user();
  if (user && !(user->totalExp == BigInteger(0))) {
    if (SceneLoader* loader = SceneLoader::Instance())
      loader->LoadScene(SceneName::Stage_v1, 1, nullptr);
    return;
  }
  // Captures nothing of this scene and looks up the loader when it runs, so it does not depend on
  // this object still being there.
  onPrologueEnd = [] {
    if (SceneLoader* loader = SceneLoader::Instance())
      loader->LoadScene(SceneName::Stage_v1, 2, nullptr);
  };
  ViewPrologue();
}

void Scene_Intro::ViewPrologue() {
  engine::Preferences::SetInt("viewPrologue", 1);
  engine::Preferences::Save();
  prol->gameObject()->SetActive(true);
  prol->SetPrologue(onPrologueEnd);
}

// Builds a mail link with the user id, device model and system already in the body. Without a
// client the id is left empty. Subject and body are escaped because they can hold spaces, line
// breaks and characters such as & that would otherwise cut the link short.
std::string Scene_Intro::ContactAdminAddress() const {
  FirebaseManager* client = Client();
  std::string body = Text(90004) + ".\n\n\n\n________User ID : " +
                     (client ? client->GetUserId() : std::string()) +
                     "\n\nDevice Model : " + engine::Device::deviceModel() +
                     "\n\nDevice OS : " + engine::Device::platform() + "\n\n________";
  return "mailto:" + AddressSettings::supportEmail() + "?subject=" + SupportMail::EscapeURL(Text(90002)) +
         "&body=" + SupportMail::EscapeURL(body);
}

void Scene_Intro::ContactAdmin() {
  engine::Device::OpenURL(ContactAdminAddress());
}

// ---- Dialogs and covers ----------------------------------------------------------------

void Scene_Intro::AskRetry(std::function<void()> retry) {
  HideLoadingCovers();
  // Confirm, the close control and the back key all try again; only the
  // cancel button leaves.
  ShowQuestion(Text(99009), 0, 99047, 90029, nullptr, [] { engine::Device::RequestQuit(); },
               [retry] {
                 if (!engine::Device::quitRequested()) retry();
               });
}

void Scene_Intro::ShowAlert(int textIdx, std::function<void()> onClose) {
  alertPopup->gameObject()->SetActive(true);
  alertPopup->Show(textIdx, std::move(onClose));
}

void Scene_Intro::ShowAlertText(const std::string& text, std::function<void()> onClose) {
  // The popup object is activated before Show here and in the neighbouring helpers.
  alertPopup->gameObject()->SetActive(true);
  alertPopup->Show(text, std::move(onClose));
}

void Scene_Intro::ShowQuestion(const std::string& text, int titleIdx, int leftIdx, int rightIdx,
                               std::function<void()> onConfirm, std::function<void()> onCancel,
                               std::function<void()> onClose) {
  questionPopup->gameObject()->SetActive(true);
  questionPopup->Show(text, titleIdx, leftIdx, rightIdx, std::move(onConfirm),
                      std::move(onCancel), std::move(onClose));
}

void Scene_Intro::ShowNetworkSpinner() {
  if (UI_DataLoading* covers = UI_DataLoading::Instance()) covers->StartNetworkGauge();
}

void Scene_Intro::HideLoadingCovers() {
  if (UI_DataLoading* covers = UI_DataLoading::Instance()) covers->Hide();
}

// Gives an empty string while no table manager exists, so callers can build their texts without
// checking for one.
std::string Scene_Intro::Text(int textIdx) const {
  TableDataManager* tables = TableDataManager::Exists() ? TableDataManager::Instance() : nullptr;
  return tables ? tables->GetLocalString(textIdx) : std::string();
}
