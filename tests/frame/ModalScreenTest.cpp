// The life cycle every popup shares: a close action runs once however the
// popup is closed, the back-key stack holds one entry per opening, and the
// popup gate keeps popups shut during a stage boss fight.

#include <functional>
#include <string>
#include <vector>

#include "player/IStageBattleGate.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "frame/FrameTest.h"
#include "frame/ModalScreen.h"
#include "frame/Popup_Alert.h"
#include "frame/Popup_Question.h"
#include "frame/Popup_Reward.h"
#include "frame/ToastMessage.h"
#include "frame/UI_TempInfo.h"

namespace {

// How each popup under test is shown with a close action and closed by its
// own control.
struct PopupCase {
  const char* name;
  // Looks the popup up at each call instead of holding a pointer, because the destroy path
  // replaces the manager and its popups during the test.
  std::function<ModalScreen*()> find;
  std::function<void(std::function<void()>)> show;
  std::function<void()> closeControl;
};

// backKey goes through the stack, while managerClose calls the popup's own back-key handler
// directly.
enum class Path { closeControl, backKey, closeTwice, reShowThenClose, managerClose, destroyOpen };

struct PathCase {
  Path path;
  const char* name;
  int runs;  // how often the close action runs
};

class ModalScreenTest : public test::FrameTest {
 protected:
  // Each row pairs a way to show a popup with a control that closes it. The question appears twice
  // because its confirm button must run the close action just as its close button does.
  std::vector<PopupCase> Popups() {
    return {
        {"alert", [] { return PopupManager::alert(); },
         [](std::function<void()> close) { PopupManager::alert()->Show("notice", close); },
         [] { PopupManager::alert()->OnClickClose(); }},
        {"question", [] { return PopupManager::question(); },
         [](std::function<void()> close) {
           PopupManager::question()->Show("ask", 0, 0, 0, nullptr, nullptr, close);
         },
         [] { PopupManager::question()->OnClickClose(); }},
        {"question confirm", [] { return PopupManager::question(); },
         [](std::function<void()> close) {
           PopupManager::question()->Show("ask", 0, 0, 0, [] {}, nullptr, close);
         },
         [] { PopupManager::question()->OnClickLeft(); }},
        {"reward", [] { return PopupManager::reward(); },
         [](std::function<void()> close) {
           PopupManager::reward()->Show(InventoryItemInfo(101, BigInteger(5)), "got");
           // This Show is given no close action, so the action is put on the popup right after it
           // opens.
           PopupManager::reward()->onClose = close;
         },
         [] { PopupManager::reward()->OnClickCloseBtn(); }},
        {"help", [this] { return Help(); },
         [this](std::function<void()> close) { Help()->ShowEquipment(close); },
         [this] { Help()->OnClickCloseBtn(); }},
    };
  }

  // Builds the help overlay on first use and keeps it until the destroy path clears the pointer.
  // Its parent canvas is remembered separately, so it can still be destroyed once the overlay
  // itself is gone.
  UI_TempInfo* Help() {
    if (!help) {
      help = UI_TempInfo::Create(nullptr, 900);
      helpCanvas = help->gameObject()->parent();
    }
    return help;
  }

  UI_TempInfo* help = nullptr;
  engine::GameObject* helpCanvas = nullptr;
};

TEST_F(ModalScreenTest, ACloseActionRunsOnceHoweverThePopupIsClosed) {
  const PathCase paths[] = {
      {Path::closeControl, "close control", 1},
      {Path::backKey, "back key", 1},
      {Path::closeTwice, "closed twice", 1},
      {Path::reShowThenClose, "shown again, then closed", 1},
      {Path::managerClose, "closed as the manager closes", 1},
      // What the action would hand control back to goes with the same scene.
      {Path::destroyOpen, "destroyed while open", 0},
  };
  for (const PathCase& path : paths) {
    for (const PopupCase& popup : Popups()) {
      SCOPED_TRACE(std::string(popup.name) + ", " + path.name);
      int runs = 0;
      auto close = [&runs] { ++runs; };
      popup.show(close);
      ModalScreen* screen = popup.find();
      ASSERT_TRUE(screen->isShown());
      // Checked on every round, so an entry left behind by the previous popup would show up here.
      EXPECT_EQ(input->StackCount(), 1);
      switch (path.path) {
        case Path::closeControl:
          popup.closeControl();
          break;
        case Path::backKey:
          // Runs the top entry directly, with no key injected; the frame comes after the switch.
          input->UpdateEscapeKey(false);
          break;
        case Path::closeTwice:
          popup.closeControl();
          // The popup is already closed here, so this call must neither run the action again nor
          // take another entry off the stack.
          popup.closeControl();
          break;
        case Path::reShowThenClose:
          // Showing an open popup again must not run the first action. The total stays at 1, from
          // the close below.
          popup.show(close);
          EXPECT_EQ(input->StackCount(), 1) << "one entry per opening";
          popup.closeControl();
          break;
        case Path::managerClose:
          // The stack is bypassed here, yet the popup must still take its own entry off, as the
          // count of 0 below checks.
          screen->OnBackKey();
          break;
        case Path::destroyOpen:
          engine::GameObject::Destroy(screen->gameObject());
          harness.Step();
          break;
      }
      // One more frame, so that an action run late would still be counted.
      harness.Step();
      EXPECT_EQ(runs, path.runs);
      EXPECT_EQ(input->StackCount(), 0);
      // After the destroy path screen points to a destroyed object, so isShown is asked only in
      // the other branch.
      if (path.path == Path::destroyOpen) {
        // A fresh manager and help overlay for the next popup.
        engine::GameObject::Destroy(popups->gameObject()->parent());
        if (helpCanvas) engine::GameObject::Destroy(helpCanvas);
        harness.Step();
        popups = PopupManager::Create();
        // Without this reset Help() would return the destroyed overlay to the next popup.
        help = nullptr;
        helpCanvas = nullptr;
      } else {
        EXPECT_FALSE(screen->isShown());
      }
    }
  }
}

TEST_F(ModalScreenTest, AClosedPopupsBackKeyReachesThePopupBelow) {
  int alertRuns = 0, questionRuns = 0;
  PopupManager::question()->Show("ask", 0, 0, 0, nullptr, nullptr, [&] { ++questionRuns; });
  PopupManager::alert()->Show("notice", [&] { ++alertRuns; });
  PopupManager::alert()->Show("notice again", [&] { ++alertRuns; });
  // The question and the alert hold one entry each; showing the alert a second time adds none.
  EXPECT_EQ(input->StackCount(), 2);
  input->UpdateEscapeKey(false);
  EXPECT_EQ(alertRuns, 1);
  EXPECT_TRUE(PopupManager::question()->isShown());
  input->UpdateEscapeKey(false);
  EXPECT_EQ(questionRuns, 1);
  // Still 1 although the alert was shown twice with an action, and the second back key went to the
  // question alone.
  EXPECT_EQ(alertRuns, 1);
  EXPECT_EQ(input->StackCount(), 0);
}

// A popup that asks the gate as it opens, as the menus' popups do.
class GatedPopup : public ModalScreen {
 public:
  void Show() { OpenModal({.gate = true, .tap = true}); }
};

class ModalGate : public IStageBattleGate {
 public:
  bool boss = false;
  float bannedUntil = 0;
  bool IsBoss() const override { return boss; }
  float BossBannedTime() const override { return bannedUntil; }
};

TEST_F(ModalScreenTest, TheGateKeepsPopupsShutDuringABossFightAndJustAfterIt) {
  struct Case {
    const char* name;
    bool boss;
    // Added to the current time below, so -1 means a ban that ended a second ago and 1.5 one that
    // is still running.
    float bannedFor;  // seconds from now
    bool opens;
  };
  const Case cases[] = {
      {"between fights", false, -1, true},
      {"boss fight", true, -1, false},
      {"just after the boss", false, 1.5f, false},
  };
  ModalGate gate;
  InputManager::SetStageBattleGate(&gate);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gate.boss = c.boss;
    gate.bannedUntil = engine::Time::time() + c.bannedFor;
    engine::GameObject* object = engine::GameObject::Create("Gated");
    // Made inactive before the popup is added, so that only a successful Show can make it visible.
    object->SetActive(false);
    auto* popup = object->AddComponent<GatedPopup>();
    popup->Show();
    EXPECT_EQ(popup->isShown(), c.opens);
    EXPECT_EQ(input->StackCount(), c.opens ? 1 : 0);
    const std::string& toast = popups->_Toasts[popups->nowToastNum]->textToast->text();
    // Works both ways: the notice has to appear when the popup is refused and must not appear when
    // it opens.
    EXPECT_EQ(toast == Text(PopupManager::kNotYet), !c.opens);
    engine::GameObject::Destroy(object);
    // Two seconds, which also lets the destroyed popup take its entry off the stack before the
    // next case counts it.
    harness.Step(120);  // the toast goes
    EXPECT_EQ(input->StackCount(), 0);
  }
  // The gate is a local object, so the input manager must let go of the pointer before the test
  // returns.
  InputManager::SetStageBattleGate(nullptr);
}

}  // namespace
