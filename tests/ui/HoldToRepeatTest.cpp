#include "ui/HoldToRepeat.h"

#include <gtest/gtest.h>

#include "app/SystemManager.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/Harness.h"
#include "ui/ScreenBuilder.h"

namespace {

class HoldPanel : public engine::Component {
 public:
  engine::GameObject* button = nullptr;
  void Build(ScreenBuilder& ui) {
    button = ui.Button("LevelUpBtn", "Lv +1").At(UiAlign::Center).Size(200, 80).object();
  }
};

class HoldToRepeatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(1280, 720);
    engine::GameObject* canvas = ScreenBuilder::CreateCanvas("Canvas");
    panel = ScreenBuilder::Make<HoldPanel>(canvas, "HoldPanel");
    hold = panel->button->AddComponent<HoldToRepeat>();
    hold->onRepeat = [this] { return ++tries <= allowed; };
    engine::Canvas::ForceUpdateCanvases();
    centre = panel->button->transform().worldRect().center();
  }
  void Press() {
    engine::Input::InjectPointerDown(centre.x, centre.y);
    engine::EventSystem::Process();
  }
  void Release() {
    engine::Input::InjectPointerUp(centre.x, centre.y);
    engine::EventSystem::Process();
  }
  // Steps whole frames for about the seconds given.
  void Hold(double seconds) { harness.Step(static_cast<int>(seconds * 60 + 0.5)); }

  test::Harness harness;
  HoldPanel* panel = nullptr;
  HoldToRepeat* hold = nullptr;
  engine::Vec2 centre;
  int tries = 0;
  int allowed = 1000;
};

TEST(HoldWaits, StepThroughTheListAndStayOnTheLast) {
  std::vector<float> waits = {0.5f, 0.4f, 0.3f};
  EXPECT_FLOAT_EQ(HoldToRepeat::WaitAfter(waits, 0), 0.5f);
  EXPECT_FLOAT_EQ(HoldToRepeat::WaitAfter(waits, 2), 0.3f);
  EXPECT_FLOAT_EQ(HoldToRepeat::WaitAfter(waits, 9), 0.3f);
  EXPECT_GT(HoldToRepeat::WaitAfter({}, 0), 0.0f);
  // Without a system manager the defaults serve.
  std::vector<float> defaults = HoldToRepeat::WaitTimes();
  ASSERT_EQ(defaults.size(), 8u);
  EXPECT_FLOAT_EQ(defaults.front(), 0.5f);
  EXPECT_FLOAT_EQ(defaults.back(), 0.02f);
}

TEST_F(HoldToRepeatTest, ATapActsOnce) {
  Press();
  Release();
  Hold(2);
  EXPECT_EQ(tries, 1);
}

TEST_F(HoldToRepeatTest, HoldingRepeatsFasterAsTheWaitsSay) {
  Press();
  EXPECT_EQ(tries, 1);  // on the press itself
  Hold(0.45);
  EXPECT_EQ(tries, 1);
  Hold(0.1);  // 0.55 s: the first wait of 0.5 s has passed
  EXPECT_EQ(tries, 2);
  Hold(0.3);  // 0.85 s: the next wait (0.4 s) has not
  EXPECT_EQ(tries, 2);
  Hold(0.1);  // 0.95 s
  EXPECT_EQ(tries, 3);
  Hold(0.3);  // 1.25 s: after 0.3 s more
  EXPECT_EQ(tries, 4);
  Hold(1.0);  // then ever faster, down to the last wait of 0.02 s
  int fast = tries;
  Hold(1.0);
  EXPECT_GE(tries - fast, 25);
  Release();
  int released = tries;
  Hold(1.0);
  EXPECT_EQ(tries, released);
  EXPECT_FALSE(hold->isPressed);
}

TEST_F(HoldToRepeatTest, ARefusalStopsTheRepeat) {
  allowed = 2;
  Press();
  Hold(3);
  EXPECT_EQ(tries, 3);  // two that went, the third refused
  EXPECT_FALSE(hold->isPressed);
}

TEST_F(HoldToRepeatTest, TheSystemManagersWaitsAreUsed) {
  auto* system = engine::GameObject::Create("SystemManager")->AddComponent<SystemManager>();
  system->waitTimes = {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f};
  Press();
  Hold(0.9);  // the press, then at about 0.2, 0.4, 0.6 and 0.8 s
  EXPECT_EQ(tries, 5);
  Hold(0.3);
  EXPECT_EQ(tries, 6);
}

}  // namespace
