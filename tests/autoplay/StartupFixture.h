#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "FaultyTransport.h"
#include "autoplay/AutoPlayer.h"
#include "data/TableReset.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "frame/Popup_Alert.h"
#include "frame/Popup_Question.h"
#include "frame/Prologue.h"
#include "frame/Scene_Intro.h"
#include "frame/UI_ServerSelectBtn.h"
#include "player/UserInfoManager.h"
#include "screens/GameScenes.h"
#include "services/FirebaseManager.h"
#include "services/InProcessTransport.h"
#include "support/Harness.h"

namespace test {

// The game from its first scene, over the shipped tables and an in-process
// back end behind a transport the test can spoil. Frames run as the program
// runs them (input, then the loop) at the fixed step, each after the back
// end has answered what was sent, so every run is the same.
class StartupFixture : public ::testing::Test {
 protected:
  using State = Scene_Intro::E_IntroState;

  void SetUp() override {
    UnloadAllTables();
    std::filesystem::path assets = KINGDOMS_TEST_ASSETS;
    if (!std::filesystem::exists(assets / "QXS.Data" / "Database.json"))
      GTEST_SKIP() << "no built-in data in " << assets;
    engine::Files::SetResourcesPath(assets);
    engine::Screen::SetSize(1280, 720);
    std::string error;
    service = InProcessTransport::OpenService(harness.dataDir() / "backend.sqlite", &error);
    ASSERT_TRUE(service) << error;
    GameScenes::Register();
  }
  void TearDown() override {
    engine::Loop::Reset();
    FirebaseManager::SetBackendAddress("");
    UnloadAllTables();
  }

  // Starts (or starts again, as the next run on the same device) the game.
  void Launch() {
    engine::Loop::Reset();
    UnloadAllTables();
    transport = std::make_shared<FaultyTransport>(std::make_shared<InProcessTransport>(service));
    FirebaseManager::UseTransport(transport);
    engine::SceneManager::LoadScene("Intro_v1");
  }
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      if (transport) transport->WaitIdle();
      engine::EventSystem::Process();
      harness.Step();
    }
  }
  bool Until(const std::function<bool()>& condition, int maxFrames = 1200) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      Frame();
    }
    return condition();
  }
  Scene_Intro* intro() const { return engine::FindObjectOfType<Scene_Intro>(true); }
  bool InState(State state) const { return intro() && intro()->nowState == state; }
  bool InStage() const { return engine::SceneManager::activeSceneName() == "Stage_v1"; }
  FirebaseManager* client() const { return FirebaseManager::Instance(); }

  // A press and a release at the control's place on the screen.
  void Tap(const engine::GameObject* control) {
    engine::Canvas::ForceUpdateCanvases();
    engine::Vec2 at;
    ASSERT_TRUE(AutoPlayer::ScreenPosition(control, at)) << "not on screen";
    engine::Input::InjectPointerDown(at.x, at.y);
    engine::Input::InjectPointerUp(at.x, at.y);
    Frame();
  }
  void PressBack() {
    engine::Input::InjectKey(engine::KeyCode::Escape);
    Frame();
  }
  Popup_Alert* ShownAlert() const {
    for (Popup_Alert* alert : engine::FindObjectsOfType<Popup_Alert>())
      if (alert->isShown()) return alert;
    return nullptr;
  }
  Popup_Question* ShownQuestion() const {
    for (Popup_Question* question : engine::FindObjectsOfType<Popup_Question>())
      if (question->isShown()) return question;
    return nullptr;
  }
  void TapAlertButton() { Tap(ShownAlert()->textLeft->gameObject()->parent()); }
  void TapConfirm() { Tap(ShownQuestion()->rtLeftBtn->gameObject()); }
  void TapCancel() { Tap(ShownQuestion()->rtRightBtn->gameObject()); }

  // From the first frame to the slot panel as a new player: the hidden
  // button reveals the guest button, then the guest question is confirmed.
  void SignInAsGuest() {
    ASSERT_TRUE(Until([&] { return InState(State::waitForLogin) || InState(State::waitForServer); }));
    if (InState(State::waitForServer)) return;
    engine::GameObject* cheat = intro()->gameObject()->FindChild("CheatBtn");
    for (int i = 0; i < Scene_Intro::kCheatTaps; ++i) Tap(cheat);
    Tap(intro()->goGuestLogin);
    ASSERT_TRUE(ShownQuestion());
    TapConfirm();
    ASSERT_TRUE(Until([&] { return InState(State::waitForServer); }));
  }
  void TapSlot(int slot) { Tap(intro()->serverSelectBtns[slot - 1]->gameObject()); }

  // The headless player plays on from wherever the game is.
  AutoPlayer* StartAutoPlayer(uint64_t seed = 2) {
    engine::GameObject* holder = engine::GameObject::Create("AutoPlayer");
    engine::GameObject::DontDestroyOnLoad(holder);
    AutoPlayer* player = holder->AddComponent<AutoPlayer>();
    player->Configure(seed);
    return player;
  }

  // Writes the slot's cloud copy and its device claim for the signed-in user.
  void PutCloudCopy(int slot, const UserInfo& record, const std::string& deviceId) {
    std::string uid = client()->GetUserId();
    ASSERT_FALSE(uid.empty());
    DatabaseReference* root =
        slot == 2 ? client()->referenceServer2.get() : client()->referenceServer1.get();
    int written = 0;
    root->Child("user_data").Child(uid).SetRawJsonValue(record.ToJsonText(),
                                                        [&](const std::string&) { ++written; });
    root->Child("device_id").Child(uid).SetValue(deviceId, [&](const std::string&) { ++written; });
    ASSERT_TRUE(Until([&] { return written == 2; }, 30));
  }

  Harness harness;
  std::shared_ptr<backend::Service> service;
  std::shared_ptr<FaultyTransport> transport;
};

}  // namespace test
