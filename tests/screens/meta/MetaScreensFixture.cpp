/*
 * Gives each test a guest player signed in to a back end of its own, and takes everything down
 * afterwards. Clock and asset path come first, then the service and its transport, then the scene
 * objects that use them, and last the sign-in and the save slot. From there a test moves time with
 * Settle or StepSeconds, which keep frames, replies and the clock in step. The admin command works
 * on the same database file as the running service, so what it writes reaches the client.
 */
#include "MetaScreensFixture.h"

#include <sstream>

#include "app/InputManager.h"
#include "app/SceneLoader.h"
#include "backend/AdminCommand.h"
#include "backend/Service.h"
#include "data/DataSet.h"
#include "data/TableDataManager.h"
#include "data/TableReset.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "frame/PopupManager.h"
#include "frame/ToastMessage.h"
#include "frame/UI_DataLoading.h"
#include "player/UserInfoManager.h"
#include "screens/ScreenCommands.h"
#include "screens/meta/MetaScreens.h"
#include "services/FirebaseManager.h"
#include "services/GpgsManager.h"
#include "services/InProcessTransport.h"

namespace test {

void MetaScreensFixture::SetUp() {
  // Tables are shared by the whole process, so those of an earlier test are dropped before the
  // scene loads its own.
  UnloadAllTables();
  // The clock moves with game time, as under --clock.
  engine::Clock::Set(std::chrono::sys_days(std::chrono::year(2026) / 6 / 2) + std::chrono::hours(3));
  engine::Files::SetResourcesPath(KINGDOMS_SCREENS_TEST_ASSETS);
  engine::Screen::SetSize(1280, 720);
  std::string error;
  service =
      InProcessTransport::OpenService(harness.dataDir() / "service" / "backend.sqlite", &error);
  ASSERT_TRUE(service) << error;
  // The test keeps the same wrapper the client uses, so it can script faults at any time. It is
  // installed before the client component is created.
  transport = std::make_shared<FaultyTransport>(std::make_shared<InProcessTransport>(service));
  FirebaseManager::UseTransport(transport);
  harness.BuildScene(InputManager::kStageScene, [this](engine::Scene&) {
    engine::GameObject::Create("DataSet")->AddComponent<DataSet>();
    table = engine::GameObject::Create("TableDataManager")->AddComponent<TableDataManager>();
    engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    input = engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    firebase = engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    records = engine::GameObject::Create("UserInfoManager")->AddComponent<UserInfoManager>();
    engine::GameObject::Create("GpgsManager")->AddComponent<GpgsManager>();
  });
  table->languageType = E_Language::ko;
  input->isStopEscape = false;
  popups = PopupManager::Create();
  UI_DataLoading::Create();
  MetaScreens::InstallHooks();
  // What the scene's composition root installs.
  ScreenCommands::Install();
  firebase = FirebaseManager::Instance();
  firebase->InitFirebase();
  firebase->InitDatabase();
  firebase->InitFireStore();
  firebase->InitFunctions();
  Settle();
  // The user id is there only after the reply has been handled, hence the frames before it is
  // read.
  firebase->LoginAsGuest(nullptr, nullptr);
  Settle(2);
  uid = firebase->GetUserId();
  ASSERT_FALSE(uid.empty());
  records->Init(1);
  Settle();
}

void MetaScreensFixture::TearDown() {
  // gtest calls TearDown even when SetUp stopped early, so the transport may still be null.
  // Pending calls finish before the loop they report to is reset.
  if (transport) transport->WaitIdle();
  engine::Loop::Reset();
  UnloadAllTables();
}

void MetaScreensFixture::Settle(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Waiting comes before the step, so replies to the last frame's requests are ready for this
    // one. A chain of press, request, reply and follow-up therefore needs several frames.
    transport->WaitIdle();
    harness.Step();
    engine::Clock::Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(Harness::kStep)));
  }
}

void MetaScreensFixture::StepSeconds(float seconds) {
  // Adding 0.5 before the cut rounds to the nearest frame: with a step of 1/60 s, say, 3 seconds
  // give 180 frames.
  Settle(static_cast<int>(seconds / Harness::kStep + 0.5));
}

int MetaScreensFixture::Admin(std::vector<std::string> words) {
  words.insert(words.begin(), {"--db", (harness.dataDir() / "service" / "backend.sqlite").string()});
  std::ostringstream out, err;
  // The command takes its time from the service, so the end of a mail agrees with the game clock.
  int status = backend::AdminCommand::Run(words, out, err, [this] { return service->Now(); });
  adminOutput = out.str() + err.str();
  return status;
}

std::string MetaScreensFixture::Text(int idx) {
  return table->GetLocalString(idx);
}

std::vector<std::string> MetaScreensFixture::Toasts() {
  std::vector<std::string> shown;
  for (::ToastMessage* toast : popups->_Toasts)
    if (toast->gameObject()->activeInHierarchy()) shown.push_back(toast->textToast->text());
  return shown;
}

bool MetaScreensFixture::SpinnerShown() {
  return UI_DataLoading::Instance() && UI_DataLoading::Instance()->isNetworkShown();
}

}  // namespace test
