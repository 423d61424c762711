// The back-key stack: the back key closes the topmost screen, on the bare
// stage scene it asks whether to quit, and the popup gate.

#include "player/IStageBattleGate.h"
#include "app/SceneLoader.h"
#include "app/SystemManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "frame/FrameTest.h"
#include "engine/ui/Text.h"
#include "frame/Popup_Question.h"

namespace {

// A screen that pushes its own close action and removes it when closing.
struct FakeScreen {
  int closes = 0;
  bool removesItself = true;
  EscAction Action() {
    return InputManager::Action(this, "Close", [this] { Close(); });
  }
  void Open() { InputManager::Push(Action()); }
  void Close() {
    ++closes;
    if (removesItself) InputManager::Remove(Action());
  }
};

class Gate : public IStageBattleGate {
 public:
  bool boss = false;
  float bannedUntil = 0;
  bool IsBoss() const override { return boss; }
  float BossBannedTime() const override { return bannedUntil; }
};

class InputManagerTest : public test::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    system = engine::GameObject::Create("SystemManager")->AddComponent<SystemManager>();
  }
  IStageBattleGate* SystemManagerStage() { return system->stageManager(); }
  SystemManager* system = nullptr;
};

TEST_F(InputManagerTest, TheBackKeyClosesTheTopmostScreenFirst) {
  FakeScreen lower, upper;
  lower.Open();
  upper.Open();
  PressBack();
  EXPECT_EQ(upper.closes, 1);
  EXPECT_EQ(lower.closes, 0);
  PressBack();
  EXPECT_EQ(lower.closes, 1);
  EXPECT_FALSE(input->HasStack());
  EXPECT_FALSE(PopupManager::question()->isShown());
}

TEST_F(InputManagerTest, OnTheBareStageSceneTheBackKeyAsksWhetherToQuit) {
  PressBack();
  Popup_Question* question = PopupManager::question();
  ASSERT_TRUE(question->isShown());
  EXPECT_EQ(question->textDescription->text(), Text(90021));
  // The question is itself on the stack: the back key closes it again.
  EXPECT_EQ(input->StackCount(), 1);
  PressBack();
  EXPECT_FALSE(question->isShown());
  EXPECT_FALSE(input->HasStack());
}

TEST_F(InputManagerTest, InAnotherSceneTheBareBackKeyDoesNothing) {
  BuildStage("Intro_v1");
  PressBack();
  EXPECT_FALSE(PopupManager::question()->isShown());
}

// The scene loader's current scene decides, not the engine's active one: once a load towards
// another scene has started, the stage's quit question and popups are over.
TEST_F(InputManagerTest, TheBackKeyAndTheGateAskTheSceneLoadersScene) {
  Gate gate;
  InputManager::SetStageBattleGate(&gate);
  harness.Step();
  SceneLoader* loader = SceneLoader::Instance();
  ASSERT_NE(loader, nullptr);
  ASSERT_EQ(loader->nowScene, SceneName::Stage_v1);
  EXPECT_TRUE(input->canOpenPopup());
  EXPECT_NE(SystemManagerStage(), nullptr);

  loader->nowScene = SceneName::Raid_v2;
  EXPECT_FALSE(input->canOpenPopup());
  EXPECT_EQ(SystemManagerStage(), nullptr);
  PressBack();
  EXPECT_FALSE(PopupManager::question()->isShown());

  loader->nowScene = SceneName::Stage_v1;
  gate.boss = true;
  EXPECT_FALSE(system->CanOpenPopup());
  gate.boss = false;
  gate.bannedUntil = engine::Time::time() + 10;
  // The system manager's gate knows only the boss fight.
  EXPECT_TRUE(system->CanOpenPopup());
  EXPECT_FALSE(input->canOpenPopup());
}

TEST_F(InputManagerTest, StoppedEscapeBlocksTheKeyButAForcedCloseAllStillCloses) {
  FakeScreen a, b;
  a.Open();
  b.Open();
  input->isStopEscape = true;
  PressBack();
  EXPECT_EQ(a.closes + b.closes, 0);
  input->CloseAll(true);
  EXPECT_EQ(a.closes, 1);
  EXPECT_EQ(b.closes, 1);
  EXPECT_FALSE(input->HasStack());
}

TEST_F(InputManagerTest, CloseAllOnAnEmptyStackAsksNothing) {
  input->CloseAll(false);
  EXPECT_FALSE(PopupManager::question()->isShown());
}

TEST_F(InputManagerTest, CloseAllRunsTheTopActionOncePerEntryStackedAtTheStart) {
  FakeScreen stubborn;
  stubborn.removesItself = false;
  FakeScreen a, b;
  stubborn.Open();
  a.Open();
  b.Open();
  input->CloseAll(false);
  EXPECT_EQ(b.closes, 1);
  EXPECT_EQ(a.closes, 1);
  EXPECT_EQ(stubborn.closes, 1);
  EXPECT_EQ(input->StackCount(), 1);

  // Stacked three times and never removing itself, it runs three times.
  input->ClearStack();
  stubborn.closes = 0;
  stubborn.Open();
  stubborn.Open();
  stubborn.Open();
  input->CloseAll(false);
  EXPECT_EQ(stubborn.closes, 3);
}

TEST_F(InputManagerTest, RemovingAnUnstackedActionChangesNothingButStillTells) {
  int told = 0;
  InputManager::SetStackListener([&] { ++told; });
  FakeScreen stacked, other;
  stacked.Open();
  EXPECT_EQ(told, 1);
  harness.Step();
  EXPECT_EQ(told, 2);  // once more on the next frame
  InputManager::Remove(other.Action());
  EXPECT_EQ(input->StackCount(), 1);
  EXPECT_EQ(told, 3);
  harness.Step();
  EXPECT_EQ(told, 4);
}

TEST_F(InputManagerTest, AScreenPushedTwiceMustBeRemovedTwice) {
  FakeScreen screen;
  screen.Open();
  screen.Open();
  InputManager::Remove(screen.Action());
  EXPECT_TRUE(input->HasStack());
  InputManager::Remove(screen.Action());
  EXPECT_FALSE(input->HasStack());
}

TEST_F(InputManagerTest, PopupsMayOpenOnlyOnTheQuietStageScene) {
  Gate gate;
  InputManager::SetStageBattleGate(&gate);
  harness.Step();
  EXPECT_TRUE(input->canOpenPopup());

  input->isStopEscape = true;
  EXPECT_FALSE(input->canOpenPopup());
  input->isStopEscape = false;

  gate.boss = true;
  EXPECT_FALSE(input->canOpenPopup());
  gate.boss = false;

  // Banned for 1.5 s after a boss: free again on the first frame after.
  gate.bannedUntil = engine::Time::time() + 1.5f;
  EXPECT_FALSE(input->canOpenPopup());
  harness.Step(80);
  EXPECT_FALSE(input->canOpenPopup());
  ASSERT_TRUE(harness.StepUntil([&] { return input->canOpenPopup(); }, 20));
  EXPECT_GT(engine::Time::time(), gate.bannedUntil);
  EXPECT_LE(engine::Time::time() - engine::Time::deltaTime(), gate.bannedUntil);

  BuildStage("Intro_v1");
  EXPECT_FALSE(input->canOpenPopup());
}

}  // namespace

#include "frame/Popup_Alert.h"
#include "ui/ScreenBuilder.h"

namespace {

// A scene unloaded under an open dialog used to leave its close action on
// the stack, and the next back key ran it on a destroyed object.
TEST_F(InputManagerTest, AScreenDestroyedWithoutClosingIsNeverRun) {
  FakeScreen lower;
  lower.Open();
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("Gone");
  auto* alert = ScreenBuilder::Make<Popup_Alert>(canvas, "Popup_Alert");
  alert->Show(90019, nullptr);
  ASSERT_EQ(input->StackCount(), 2);
  engine::GameObject::Destroy(canvas);
  harness.Step();
  // A popup takes its entry off as it goes, so no dead entry is left to drop.
  EXPECT_EQ(input->StackCount(), 1);
  PressBack();
  EXPECT_EQ(lower.closes, 1);
  EXPECT_FALSE(input->HasStack());
}

// A scene object that stacked its own action and went without removing it: the back key
// drops the entry, naming it, and runs the next one.
class BareOverlay : public engine::Component {
 public:
  int closes = 0;
  void Open() { InputManager::Push(InputManager::Action(this, "Dismiss", [this] { ++closes; })); }
};

TEST_F(InputManagerTest, ADeadEntryLeftOnTheStackIsDroppedNotRun) {
  FakeScreen lower;
  lower.Open();
  engine::GameObject* object = engine::GameObject::Create("Overlay");
  object->AddComponent<BareOverlay>()->Open();
  ASSERT_EQ(input->StackCount(), 2);
  engine::GameObject::Destroy(object);
  harness.Step();
  PressBack();
  EXPECT_EQ(lower.closes, 1);
  EXPECT_FALSE(input->HasStack());
  EXPECT_TRUE(harness.LogContains("Dismiss"));
}

}  // namespace
