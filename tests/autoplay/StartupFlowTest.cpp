// The start-up flow, driven by input events at a fixed step: a new player to
// the stage scene, a returning player straight there, the choice between the
// local and the cloud copy, and what happens when things fail.

#include <fstream>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "app/SystemManager.h"
#include "backend/Service.h"
#include "core/BigInteger.h"
#include "data/TableDataManager.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/ui/Image.h"
#include "frame/UI_CreateNickname.h"
#include "frame/UI_DataLoading.h"
#include "player/SaveFile.h"
#include "services/AppleLogin.h"
#include "services/FirebaseAuth.h"
#include "support/ScriptedApple.h"

namespace test {
namespace {

using Fault = FaultyTransport::Fault;
using Op = BackendRequest::Op;

// Adds a saved-game helper and a text lookup to the fixture. Within a test the data folder, the
// preferences and the back-end service outlive Launch(), so a second Launch() plays the next run
// on the same device. Launch() does replace the scene objects and the transport: widgets must be
// fetched anew through intro(), and fault rules belong after it, not before.
class StartupFlowTest : public StartupFixture {
 protected:
  // A player who has played: experience, a level and a name in slot 1.
  void SaveReturningPlayer(const std::string& name) {
    // The record in memory is changed in place and then saved, so a slot must be loaded first.
    // Both callers wait for viewPrologue before they call this.
    UserInfo::User* user = UserInfoManager::user();
    ASSERT_NE(user, nullptr);
    user->totalExp = BigInteger(5000);
    user->nowLevel = 7;
    user->displayName = name;
    ASSERT_TRUE(UserInfoManager::SaveNow());
  }
  // Takes the wording from the game's own table, so a check names a string index and not its text.
  // Launch() unloads the tables; the tests call this only once a dialog is up.
  std::string Text(int idx) { return TableDataManager::Instance()->GetLocalString(idx); }
};

// The automatic player does all the tapping here, so the test only watches and then checks what
// the run left behind. The limit of 60 * 120 is 7200 frames, two minutes at 60 steps a second,
// against the 1200 frames Until allows by default.
TEST_F(StartupFlowTest, NewPlayerReachesTheStageThroughThePrologueAndNickname) {
  Launch();
  AutoPlayer* player = StartAutoPlayer(2);
  bool sawPrologue = false;
  ASSERT_TRUE(Until(
      [&] {
        // The flag latches, because the comic comes and goes before the stage stands and a check
        // made afterwards would miss it.
        if (Prologue* comic = engine::FindObjectOfType<Prologue>())
          sawPrologue = sawPrologue || comic->gameObject()->activeInHierarchy();
        return InStage();
      },
      60 * 120));
  EXPECT_TRUE(sawPrologue);
  UserInfo::User* user = UserInfoManager::user();
  ASSERT_NE(user, nullptr);
  // The saved name is compared with the player's nickname less its last character: for a nickname
  // of five characters, the first four must match.
  EXPECT_EQ(user->displayName, player->nickname().substr(0, player->nickname().size() - 1));
  EXPECT_EQ(UserInfoManager::Instance()->nowServer, 1);
  // A guest sign-in is remembered as 1; the Apple test further down stores 2 to start as an Apple
  // user.
  EXPECT_EQ(engine::Preferences::GetInt("Login", 0), 1);
  EXPECT_EQ(engine::Preferences::GetInt("Server", 0), 1);
  EXPECT_EQ(engine::Preferences::GetInt("viewPrologue", 0), 1);
  EXPECT_TRUE(std::filesystem::exists(UserInfoManager::GetFullFilePath(1)));
  // Only presence in the player's list is checked, not the order in which the screens came.
  for (const char* screen : {"LoginPanel", "Popup_Question", "ServerPanel", "Prologue",
                             "UI_CreateNickname", "Popup_Alert", "Stage_v1"})
    EXPECT_NE(std::find(player->screens().begin(), player->screens().end(), screen),
              player->screens().end())
        << screen;
  // The comic that stayed over the load is gone once the stage stands, and
  // no cover hides the field.
  Frame(2);
  EXPECT_EQ(engine::FindObjectOfType<Prologue>(true), nullptr);
  EXPECT_FALSE(UI_DataLoading::Instance()->isNetworkShown());
  EXPECT_FALSE(UI_DataLoading::Instance()->isDataCoverShown());
  // In the stage the back key asks whether to quit, and the player stays.
  Frame(60 * 50);
  // The match is on the whole string, so the plain "Popup_Question" of the guest sign-in cannot
  // satisfy this check.
  EXPECT_NE(std::find(player->screens().begin(), player->screens().end(),
                      "Popup_Question (quit)"),
            player->screens().end());
  EXPECT_FALSE(engine::Device::quitRequested());
  EXPECT_TRUE(InStage());
}

// Two runs on one device: the first makes a played record in slot 1, the second must find it. The
// second never calls SignInAsGuest, so reaching waitForServer proves that the session was kept.
TEST_F(StartupFlowTest, ReturningPlayerGoesStraightToTheStageWithoutThePrologue) {
  Launch();
  SignInAsGuest();
  TapSlot(1);
  // By this state the slot's record is loaded and can be changed; the run is then dropped by the
  // next Launch() without its prologue being played.
  ASSERT_TRUE(Until([&] { return InState(State::viewPrologue); }));
  SaveReturningPlayer("Returning");

  Launch();
  ASSERT_TRUE(Until([&] { return InState(State::waitForServer); }));
  // Signed in again without the login panel; the slot shows the save.
  EXPECT_FALSE(intro()->goLoginPanel->activeSelf());
  const std::string& label = intro()->serverSelectBtns[0]->textNickname->text();
  EXPECT_NE(label.find("Lv.7"), std::string::npos) << label;
  EXPECT_NE(label.find("Returning"), std::string::npos) << label;
  TapSlot(1);
  bool sawPrologue = false;
  ASSERT_TRUE(Until([&] {
    if (Prologue* comic = engine::FindObjectOfType<Prologue>())
      sawPrologue = sawPrologue || comic->gameObject()->activeInHierarchy();
    return InStage();
  }));
  EXPECT_FALSE(sawPrologue);
  EXPECT_EQ(UserInfoManager::user()->displayName, "Returning");
}

// The question depends on the device claim beside the cloud copy: "another-device" is not this
// device's id. The test with the same device's copy below differs in that claim and gets no
// question.
TEST_F(StartupFlowTest, ANewerCloudCopyFromAnotherDeviceAsksFirstAndCanBeTaken) {
  Launch();
  SignInAsGuest();
  UserInfo cloud;
  cloud.user.totalExp = BigInteger(90000);
  cloud.user.nowLevel = 30;
  cloud.user.displayName = std::string("FromPhone");
  cloud.user.saveDate = DateTime::Utc(2026, 3, 1, 6, 5, 9);
  PutCloudCopy(1, cloud, "another-device");
  TapSlot(1);
  ASSERT_TRUE(Until([&] { return ShownQuestion() != nullptr; }));
  const std::string& asked = ShownQuestion()->textDescription->text();
  EXPECT_NE(asked.find(Text(90032)), std::string::npos) << asked;
  // The save date of 06:05:09 UTC is shown nine hours ahead, as 15:05:09 on the same day.
  EXPECT_NE(asked.find("2026/03/01 15:05:09"), std::string::npos) << asked;
  TapConfirm();
  // No automatic player runs here, so after the confirm the start-up must reach the stage without
  // further input.
  ASSERT_TRUE(Until([&] { return InStage(); }));
  EXPECT_EQ(UserInfoManager::user()->displayName, "FromPhone");
  EXPECT_EQ(UserInfoManager::user()->nowLevel, 30);
  // Taken and kept: the local file now holds the cloud copy.
  EXPECT_EQ(UserInfoManager::GetUserInfo(1)->user.displayName, "FromPhone");
}

TEST_F(StartupFlowTest, ClosingTheDeviceQuestionIsACancelThatTakesNothing) {
  Launch();
  SignInAsGuest();
  UserInfo cloud;
  cloud.user.totalExp = BigInteger(90000);
  cloud.user.displayName = std::string("FromPhone");
  PutCloudCopy(1, cloud, "another-device");
  TapSlot(1);
  ASSERT_TRUE(Until([&] { return ShownQuestion() != nullptr; }));
  // Taken after PutCloudCopy, whose own write to user_data goes through the same transport and
  // would otherwise count as the game writing over the copy. Entries from this index on were sent
  // after the question appeared.
  size_t sentBefore = transport->sent().size();
  // The back key is held until the stage runs; the close control is there.
  PressBack();
  EXPECT_NE(ShownQuestion(), nullptr);
  Tap(ShownQuestion()->cancelBtn);
  EXPECT_TRUE(engine::Device::quitRequested());
  EXPECT_EQ(ShownQuestion(), nullptr);
  EXPECT_NE(UserInfoManager::user()->displayName, "FromPhone");
  // The final save neither took the cloud copy nor wrote over it.
  EXPECT_NE(UserInfoManager::GetUserInfo(1)->user.displayName, "FromPhone");
  std::vector<BackendRequest> sent = transport->sent();
  // Only writes whose target begins with user_data are ruled out; the loop lets other requests,
  // such as a device claim, pass.
  for (size_t i = sentBefore; i < sent.size(); ++i)
    EXPECT_FALSE(sent[i].op == Op::WriteValue && sent[i].target.find("user_data") == 0);
}

TEST_F(StartupFlowTest, TheSameDevicesCloudCopyIsTakenWithoutAsking) {
  Launch();
  SignInAsGuest();
  UserInfo cloud;
  cloud.user.totalExp = BigInteger(100);
  cloud.user.displayName = std::string("Mine");
  PutCloudCopy(1, cloud, engine::Device::deviceUniqueIdentifier());
  TapSlot(1);
  // Waiting for either outcome lets a wrongly shown question end the wait at once, and the next
  // line then fails on it, instead of the frames running out.
  ASSERT_TRUE(Until([&] { return InStage() || ShownQuestion(); }));
  EXPECT_TRUE(InStage());
  EXPECT_EQ(UserInfoManager::user()->displayName, "Mine");
}

// The first run only prepares a played record, so that the second goes from the slot to the stage
// without prologue or nickname. The watch on the device claim is checked in the stage, before the
// claim is changed.
TEST_F(StartupFlowTest, ASecondDeviceClaimingTheAccountMakesThisOneQuit) {
  Launch();
  SignInAsGuest();
  TapSlot(1);
  ASSERT_TRUE(Until([&] { return InState(State::viewPrologue); }));
  SaveReturningPlayer("Player");
  Launch();
  ASSERT_TRUE(Until([&] { return InState(State::waitForServer); }));
  TapSlot(1);
  ASSERT_TRUE(Until([&] { return InStage(); }));
  Frame(5);
  ASSERT_TRUE(client()->isWatchingDevice());
  int written = 0;
  // The foreign claim is written through this game's own client. What must trigger the quit is
  // thus the value, an id other than this device's, and not who wrote it.
  client()->referenceServer1->Child("device_id").Child(client()->GetUserId())
      .SetValue("the-other-phone", [&](const std::string&) { ++written; });
  EXPECT_TRUE(Until([&] { return engine::Device::quitRequested(); }, 180));
}

TEST_F(StartupFlowTest, ABackEndThatIsDownShowsTheRetryQuestionAndARetryGetsThrough) {
  Launch();
  SignInAsGuest();
  // The last argument limits the fault to one call, so the retry after the confirm gets a real
  // answer.
  transport->FailFunction("fun_startCheck", Fault::NoAnswer, nullptr, 1);
  TapSlot(1);
  // Ten seconds of real time without an answer.
  ASSERT_TRUE(Until([&] { return ShownQuestion() != nullptr; }, 700));
  EXPECT_EQ(ShownQuestion()->textDescription->text(), Text(99009));
  EXPECT_FALSE(UI_DataLoading::Instance()->isNetworkShown());
  TapConfirm();
  ASSERT_TRUE(Until([&] { return InState(State::viewPrologue); }));
}

// The close control of the retry question tries again, as confirm does; only cancel quits.
TEST_F(StartupFlowTest, ClosingTheRetryQuestionTriesAgain) {
  // The same close control on the device question quits the game, so the two dialogs must keep
  // separate handling of a close. As only one call is spoiled, the second try can reach
  // viewPrologue.
  Launch();
  SignInAsGuest();
  transport->FailFunction("fun_startCheck", Fault::NoAnswer, nullptr, 1);
  TapSlot(1);
  ASSERT_TRUE(Until([&] { return ShownQuestion() != nullptr; }, 700));
  EXPECT_EQ(ShownQuestion()->textDescription->text(), Text(99009));
  Tap(ShownQuestion()->cancelBtn);
  EXPECT_FALSE(engine::Device::quitRequested());
  ASSERT_TRUE(Until([&] { return InState(State::viewPrologue); }));
}

// If a failed read passed for an empty slot, the start-up would go on with a fresh record and a
// later save could replace "Precious" on the server. The test therefore checks both that nothing
// is written while the question is up and that the retry brings the copy back.
TEST_F(StartupFlowTest, AFailedCloudReadIsNeverTakenForNoCloudCopy) {
  Launch();
  SignInAsGuest();
  UserInfo cloud;
  cloud.user.totalExp = BigInteger(90000);
  cloud.user.displayName = std::string("Precious");
  // Claiming the copy for this very device keeps the device question out of the way, so the
  // question awaited below can be checked as the retry question.
  PutCloudCopy(1, cloud, engine::Device::deviceUniqueIdentifier());
  FaultyTransport::Rule rule;
  rule.fault = Fault::Error;
  rule.op = Op::ReadValue;
  rule.instance = 1;
  rule.times = 1;
  transport->Add(rule);
  size_t sentBefore = transport->sent().size();
  TapSlot(1);
  ASSERT_TRUE(Until([&] { return ShownQuestion() != nullptr; }));
  EXPECT_EQ(ShownQuestion()->textDescription->text(), Text(99009));
  // Nothing was written over the slot meanwhile, not even when asked to.
  UserInfoManager::Instance()->SaveToServer();
  // Gives the save just asked for a few frames to reach the transport; without them the list could
  // be read too early and the check would prove nothing.
  Frame(3);
  std::vector<BackendRequest> sent = transport->sent();
  for (size_t i = sentBefore; i < sent.size(); ++i)
    EXPECT_FALSE(sent[i].op == Op::WriteValue && sent[i].target.find("user_data") == 0)
        << sent[i].target;
  TapConfirm();
  ASSERT_TRUE(Until([&] { return InStage(); }));
  EXPECT_EQ(UserInfoManager::user()->displayName, "Precious");
}

TEST_F(StartupFlowTest, ACloudReadWithoutAnAnswerGivesUpAfterTenSecondsAndRetries) {
  Launch();
  SignInAsGuest();
  FaultyTransport::Rule rule;
  rule.fault = Fault::NoAnswer;
  rule.op = Op::ReadValue;
  rule.instance = 1;
  // The path holds the user's id, so the rule can be built only after the sign-in.
  rule.target = "user_data/" + client()->GetUserId();
  rule.times = 1;
  transport->Add(rule);
  TapSlot(1);
  // The two waits bracket the limit: 9 * 60 = 540 frames must pass without a question, and it must
  // come within the next 180, so between nine and twelve seconds.
  Frame(9 * 60);
  EXPECT_EQ(ShownQuestion(), nullptr);
  ASSERT_TRUE(Until([&] { return ShownQuestion() != nullptr; }, 3 * 60));
  EXPECT_EQ(ShownQuestion()->textDescription->text(), Text(99009));
  TapConfirm();
  EXPECT_TRUE(Until([&] { return InState(State::viewPrologue); }));
}

// An Apple device with a scripted Apple client whose credential the local
// back end's provider takes; both are set back when the test ends.
class AppleDevice {
 public:
  explicit AppleDevice(backend::Service& service) {
    std::string account = service.CreateProviderAccount().body.dump();
    SystemManager::SetAppleDevice(true);
    // The account text is captured by value, because the callback runs later, when a client is
    // made, and the constructor's local is gone by then.
    ScriptedApple::Install(&client, [account](ScriptedApple& made) {
      made.identityToken = account;
    });
  }
  ~AppleDevice() {
    ScriptedApple::Uninstall();
    SystemManager::SetAppleDevice(false);
  }
  // Null until a scripted client has been made, hence the assertion after the first launch.
  // Install holds this field's address, so the object must stay in place while it is installed.
  ScriptedApple* client = nullptr;
};

// The remembered Apple id stands for a signed-in back-end user: it is kept
// once the back end took the sign-in, checked at the next start, and alone
// (the session gone) it leads back to the login panel, never on to a slot
// with nobody to save for.
TEST_F(StartupFlowTest, AnAppleSignInIsRememberedForTheNextStartOnlyWithItsUser) {
  // Setting the Login preference to 2 before the first launch makes the intro sign in with Apple
  // by itself, with no tap on the login panel.
  AppleDevice apple(*service);
  engine::Preferences::SetInt("Login", 2);
  engine::Preferences::Save();
  Launch();
  ASSERT_TRUE(Until([&] { return InState(State::waitForServer); }));
  ASSERT_TRUE(apple.client);
  // With no id remembered yet, the quick request comes first and the sheet after it. The second
  // launch below has an id and asks for its state alone.
  EXPECT_EQ(apple.client->asked, (std::vector<std::string>{"quick", "sheet"}));
  std::string uid = client()->GetUserId();
  ASSERT_FALSE(uid.empty());
  EXPECT_EQ(engine::Preferences::GetString(AppleLogin::kUserIdKey), "apple-7");
  EXPECT_EQ(service->CurrentUser(client()->app->token()).body["displayName"], "Ann Lee");

  // The next start checks the remembered id and goes on as the same user.
  Launch();
  ASSERT_TRUE(Until([&] { return InState(State::waitForServer); }));
  EXPECT_EQ(apple.client->asked, std::vector<std::string>{"state"});
  EXPECT_EQ(client()->GetUserId(), uid);

  // The session is gone (another back end, a cleared folder): the id alone
  // signs nobody in.
  std::filesystem::remove(FirebaseAuth::SessionPath());
  Launch();
  // The wait ends on either outcome, so a wrong move to the slot panel is caught by the next
  // check. The panel's visibility is part of the condition because the state alone does not show
  // that the player has something to tap.
  ASSERT_TRUE(Until([&] {
    return InState(State::waitForServer) ||
           (InState(State::waitForLogin) && intro()->goLoginPanel->activeSelf());
  }));
  EXPECT_FALSE(InState(State::waitForServer));
  EXPECT_TRUE(intro()->goAppleLogin->activeSelf());
  EXPECT_EQ(client()->GetUserId(), "");
  // Signing in from the panel works as before.
  Tap(intro()->goAppleLogin);
  ASSERT_TRUE(Until([&] { return InState(State::waitForServer); }));
  // The scripted client hands over the same account text as before, so the back end finds the same
  // user and does not make a new one.
  EXPECT_EQ(client()->GetUserId(), uid);
}

TEST_F(StartupFlowTest, AFailedSignInShowsAnErrorAndReturnsToTheLoginPanel) {
  FaultyTransport::Rule rule;
  rule.fault = Fault::Error;
  rule.op = Op::SignInAnonymously;
  rule.times = 1;
  Launch();
  // The rule goes in after Launch(), which builds a new transport; one added earlier would be lost
  // with the old transport.
  transport->Add(rule);
  ASSERT_TRUE(Until([&] { return InState(State::waitForLogin); }));
  engine::GameObject* cheat = intro()->gameObject()->FindChild("CheatBtn");
  for (int i = 0; i < Scene_Intro::kCheatTaps; ++i) Tap(cheat);
  Tap(intro()->goGuestLogin);
  TapConfirm();
  ASSERT_TRUE(Until([&] { return ShownAlert() != nullptr; }));
  EXPECT_EQ(ShownAlert()->textDescription->text(), Text(2));
  EXPECT_FALSE(UI_DataLoading::Instance()->isNetworkShown());
  TapAlertButton();
  EXPECT_TRUE(intro()->goLoginPanel->activeSelf());
  // The guest button stays revealed after the failure, so the second try needs no new round of
  // taps on the hidden button.
  EXPECT_TRUE(intro()->goGuestLogin->activeSelf());
  // The second try gets through.
  Tap(intro()->goGuestLogin);
  TapConfirm();
  EXPECT_TRUE(Until([&] { return InState(State::waitForServer); }));
}

TEST_F(StartupFlowTest, ABackEndThatCannotStartShowsAnErrorAndTheLoginPanel) {
  // Launch() is not used here, as it would install the in-process transport and the address below
  // would not be put to the test. TearDown clears the address again for the following tests.
  engine::Loop::Reset();
  FirebaseManager::SetBackendAddress("ftp://nowhere/at/all");
  engine::SceneManager::LoadScene("Intro_v1");
  ASSERT_TRUE(Until([&] { return ShownAlert() != nullptr; }));
  EXPECT_EQ(ShownAlert()->textDescription->text(), Text(2));
  TapAlertButton();
  EXPECT_TRUE(intro()->goLoginPanel->activeSelf());
  // A sign-in tries the set-up again first, and says so again.
  engine::GameObject* cheat = intro()->gameObject()->FindChild("CheatBtn");
  for (int i = 0; i < Scene_Intro::kCheatTaps; ++i) Tap(cheat);
  Tap(intro()->goGuestLogin);
  TapConfirm();
  EXPECT_TRUE(Until([&] { return ShownAlert() != nullptr; }));
}

TEST_F(StartupFlowTest, ACorruptSaveShowsItsProblemAndKeepsTheSetAsideFile) {
  Launch();
  SignInAsGuest();
  {
    // Written after the sign-in and before the slot is tapped; the inner block closes the stream,
    // so the text is on disk when the game reads the slot.
    std::ofstream broken(UserInfoManager::GetFullFilePath(1));
    broken << "{ this is not a save";
  }
  TapSlot(1);
  ASSERT_TRUE(Until([&] { return ShownAlert() != nullptr; }));
  EXPECT_NE(ShownAlert()->textDescription->text().find("could not be read"), std::string::npos);
  bool setAside = false;
  // A set-aside file bears the save's full name, a dot and more. Its size must be above zero,
  // which shows that the content was kept and not just the name.
  for (const auto& entry : std::filesystem::directory_iterator(harness.dataDir()))
    if (entry.path().filename().string().find("userinfo_server1.json.") == 0 &&
        entry.path().filename() != UserInfoManager::GetFullFilePath(1).filename())
      setAside = setAside || std::filesystem::file_size(entry.path()) > 0;
  EXPECT_TRUE(setAside);
  TapAlertButton();
  EXPECT_TRUE(Until([&] { return InState(State::viewPrologue); }));
}

TEST_F(StartupFlowTest, ASaveLostWithItsBackupSaysWhichRecordGoesOnAndLogsTheFilesSetAside) {
  struct Case {
    bool cloudCopy;      // this device saved a played record on the server
    const char* says;    // what the dialog says goes on
    const char* never;   // and what it must not say
    const char* name;    // the player's name once in the game
  };
  const Case cases[] = {
      {false, "A new record was started.", "copy saved on the server", ""},
      {true, "The copy saved on the server is used.", "new record", "FromServer"},
  };
  // Both cases share one data folder and one user. In the second round SignInAsGuest may find the
  // session still there and return early, and the broken files replace whatever the first round
  // saved.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    Launch();
    SignInAsGuest();
    if (c.cloudCopy) {
      UserInfo cloud;
      cloud.user.totalExp = BigInteger(40000);
      cloud.user.nowLevel = 12;
      cloud.user.displayName = std::string(c.name);
      cloud.user.saveDate = DateTime::Utc(2026, 3, 1, 6, 5, 9);
      PutCloudCopy(1, cloud, engine::Device::deviceUniqueIdentifier());
    }
    std::filesystem::path file = UserInfoManager::GetFullFilePath(1);
    std::ofstream(file) << "{ not a save";
    // The backup is spoiled as well, so neither local file can supply a record and the choice
    // falls between the cloud copy and a new one.
    std::ofstream(SaveFile::BackupPath(file)) << "[] nor this";
    harness.ClearLog();
    TapSlot(1);
    ASSERT_TRUE(Until([&] { return ShownAlert() != nullptr; }));
    const std::string& said = ShownAlert()->textDescription->text();
    EXPECT_NE(said.find("could not be read"), std::string::npos) << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    EXPECT_EQ(said.find(c.never), std::string::npos) << said;
    // The log names both files as they now are on disk.
    std::string logged;
    for (const Harness::Line& line : harness.log())
      if (line.level == engine::LogLevel::Error && line.text.find("save slot 1") == 0)
        logged = line.text;
    int named = 0;
    for (const auto& entry : std::filesystem::directory_iterator(harness.dataDir())) {
      std::string aside = entry.path().string();
      if (aside.find(".unreadable-") == std::string::npos) continue;
      EXPECT_NE(logged.find(aside), std::string::npos) << logged;
      ++named;
      // Removing each file once it is counted lets the next case again expect exactly two, one for
      // the save and one for its backup.
      std::filesystem::remove(entry.path());
    }
    EXPECT_EQ(named, 2) << logged;
    TapAlertButton();
    // The new record stops at the prologue, while the played one from the server may go on to the
    // stage, so both ends are accepted.
    ASSERT_TRUE(Until([&] { return InState(State::viewPrologue) || InStage(); }));
    // A record without a name and one with an empty name both count as the "" of the first case.
    EXPECT_EQ(UserInfoManager::user()->displayName.value_or(""), c.name);
  }
}

TEST_F(StartupFlowTest, ATableThatFailsToLoadShowsItsErrorWithAWayToQuit) {
  std::filesystem::path overrides = harness.dataDir() / "QXS" / "QXS.Data";
  std::filesystem::create_directories(overrides);
  // The damage is done to a copy under the test's data folder, which the game reads in place of
  // the shipped table; the shipped file stays as it is.
  std::filesystem::copy_file(std::filesystem::path(KINGDOMS_TEST_ASSETS) / "QXS.Data" /
                                 "DatabaseCard.json",
                             overrides / "DatabaseCard.json");
  {
    std::ifstream in(overrides / "DatabaseCard.json");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    // The first list cell of the set stops being a list.
    size_t at = text.find("\"[");
    ASSERT_NE(at, std::string::npos);
    // A cell such as "[1,2]" becomes "[[[1,2]": the file is still valid JSON, but the list inside
    // the string no longer closes. The failure thus arises while the cell is read, which is how
    // the error can name a sheet and a row.
    text.replace(at, 2, "\"[[[");
    std::ofstream(overrides / "DatabaseCard.json") << text;
  }
  Launch();
  ASSERT_TRUE(Until([&] { return intro() && intro()->goErrorPanel->activeSelf(); }, 60));
  const std::string& error = intro()->textError->text();
  EXPECT_NE(error.find("DatabaseCard"), std::string::npos) << error;
  EXPECT_NE(error.find("Sheet: "), std::string::npos) << error;
  EXPECT_NE(error.find("Row: "), std::string::npos) << error;
  EXPECT_FALSE(intro()->goGauge->activeSelf());
  Tap(intro()->goErrorPanel->FindChild("QuitBtn"));
  EXPECT_TRUE(engine::Device::quitRequested());
}

TEST_F(StartupFlowTest, NoticesShowInTurnAndMaintenanceQuits) {
  Launch();
  SignInAsGuest();
  // Four entries but three dialogs: the one without a notice_type is passed over. Type 3 leads on
  // to the next notice, type 4 ends the game.
  nlohmann::json notices = nlohmann::json::array(
      {{{"notice_type", 3}, {"urentNotice", "first"}},
       {{"something", "else"}},
       {{"notice_type", 3}, {"urentNotice", "second"}},
       {{"notice_type", 4}, {"urentNotice", "closed for maintenance"}}});
  // The Malformed fault serves here to hand the game a chosen answer in place of the back end's
  // own.
  transport->FailFunction("fun_startCheck", Fault::Malformed, {{"result", notices}}, 1);
  TapSlot(1);
  for (const char* text : {"first", "second", "closed for maintenance"}) {
    ASSERT_TRUE(Until([&] { return ShownAlert() != nullptr; }, 30)) << text;
    EXPECT_EQ(ShownAlert()->textDescription->text(), text);
    // Checked before each tap, so even the maintenance notice must wait for its button before the
    // game quits.
    EXPECT_FALSE(engine::Device::quitRequested());
    TapAlertButton();
  }
  EXPECT_TRUE(engine::Device::quitRequested());
  EXPECT_FALSE(InState(State::userInfoCheck));
}

TEST_F(StartupFlowTest, AnEmptyNoticeListGoesOnAndReadsTheSlotOnce) {
  Launch();
  SignInAsGuest();
  TapSlot(1);
  ASSERT_TRUE(Until([&] { return InState(State::viewPrologue); }));
  size_t reads = 0;
  // The transport is new since Launch(), so this counts the whole run, and a read made earlier for
  // the slot panel would show up as a second one.
  for (const BackendRequest& request : transport->sent())
    if (request.op == Op::ReadValue && request.instance == 1 &&
        request.target.find("user_data") == 0)
      ++reads;
  EXPECT_EQ(reads, 1u);
}

TEST_F(StartupFlowTest, TheMailToTheAdministratorNamesThePlayerAndEscapesItsText) {
  Launch();
  SignInAsGuest();
  harness.ClearLog();
  intro()->ContactAdmin();
  std::string url;
  for (const Harness::Line& line : harness.log())
    if (line.text.rfind("open url: ", 0) == 0) url = line.text.substr(10);
  EXPECT_EQ(url.rfind("mailto:", 0), 0u) << url;
  EXPECT_NE(url.find("?subject="), std::string::npos) << url;
  EXPECT_NE(url.find("&body="), std::string::npos) << url;
  EXPECT_NE(url.find(client()->GetUserId()), std::string::npos) << url;
  // The text "User ID : " in escaped form: each space becomes %20 and the colon %3A. The line
  // breaks checked next are %0A.
  EXPECT_NE(url.find("User%20ID%20%3A%20"), std::string::npos) << url;
  EXPECT_NE(url.find("%0A%0A%0A%0A________"), std::string::npos) << url;
  EXPECT_EQ(url.find(' '), std::string::npos) << url;
  // Form encoding would write a space as '+', which mail programs show as a plus sign, so %20 is
  // required.
  EXPECT_EQ(url.find('+'), std::string::npos) << url;
}

TEST_F(StartupFlowTest, TheGaugeStartsEmptyAndFillsByTheReadyFlags) {
  Launch();
  // Read before any frame has run, so it shows the gauge as the scene sets it up, not a value that
  // loading has already moved.
  EXPECT_FLOAT_EQ(intro()->imgIntroGauge->fillAmount(), 0);
  ASSERT_TRUE(Until([&] { return InState(State::initAuth) || InState(State::waitForLogin); }));
  EXPECT_FLOAT_EQ(intro()->imgIntroGauge->fillAmount(), 1);
}

}  // namespace
}  // namespace test
