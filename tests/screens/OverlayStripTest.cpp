// The growth screens that lift the top bar's currency strip (and, for the troop screen, the
// profile block) above themselves: no text or button of the screen lies under what the bar
// draws over it, on any of its tabs.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/InputManager.h"
#include "data/TableSetCache.h"
#include "engine/Component.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "screens/ScreenCatalog.h"
#include "screens/growth/Popup_EquipmentNew.h"
#include "screens/growth/Popup_Training.h"
#include "screens/growth/Popup_TroopFormationNew.h"
#include "support/Harness.h"
#include "support/ScreenWorld.h"
#include "ui/ScreenHost.h"
#include "ui/UiArt.h"

namespace {

// Runs an action inside a frame's update, as a tap on a button does.
class OverlayTapper : public engine::Component {
 public:
  std::function<void()> action;

 protected:
  void Update() override {
    if (!action) return;
    auto run = std::move(action);
    action = nullptr;
    run();
  }
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
         b.y < a.y + a.height;
}

// Where a label's letters are: its preferred size inside its box, placed by its alignment.
engine::Rect Letters(const engine::Text& text) {
  engine::Rect box = text.transform().worldRect();
  engine::Vec2 local = text.transform().size();
  float scale = local.x > 0 ? box.width / local.x : 1;
  float w = std::min(box.width, text.preferredWidth() * scale);
  float h = std::min(box.height, text.preferredHeight() * scale);
  int anchor = static_cast<int>(text.alignment());
  int column = anchor % 3;  // left, centre, right
  int row = anchor / 3;     // upper, middle, lower
  float x = box.x + (box.width - w) * 0.5f * static_cast<float>(column);
  float y = box.y + (box.height - h) * 0.5f * static_cast<float>(2 - row);
  return {x, y, w, h};
}

class OverlayStripTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    harness = new test::Harness();
    std::string error;
    started = test::ScreenWorld::StartStage(*harness, error);
    if (!started) return;
    Navigations::Create();
    harness->Step(2);
  }
  static void TearDownTestSuite() {
    delete harness;
    harness = nullptr;
    Tabrel::QX::TableSetCache::Clear();
  }
  void SetUp() override { ASSERT_TRUE(started); }
  void TearDown() override { InputManager::Instance()->CloseAll(true); }

  static void Open(E_Popup popup) {
    auto* tap = engine::GameObject::Create("Tapper")->AddComponent<OverlayTapper>();
    tap->action = [popup] { PopupManager::Instance()->OpenPopup(popup); };
    harness->Step(3);
  }

  // What the bar draws over an open screen: the lifted cells and profile block.
  static std::vector<engine::Rect> Lifted() {
    std::vector<engine::Rect> rects;
    Navigation_TopCanvas* top = Navigations::top();
    engine::Transform* profile = top->transform().Find("OverlayProfileParent");
    for (engine::Transform* parent : {top->overlayCurrencyParent, profile}) {
      if (!parent) continue;
      for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->gameObject()->activeInHierarchy()) rects.push_back(child->worldRect());
      }
    }
    return rects;
  }

  // Names of the screen's texts and buttons that lie under a lifted part.
  static std::vector<std::string> Hidden(engine::GameObject* screen) {
    std::vector<std::string> hidden;
    std::vector<engine::Rect> lifted = Lifted();
    for (engine::Text* text : screen->GetComponentsInChildren<engine::Text>(false)) {
      if (text->text().empty()) continue;
      for (const engine::Rect& part : lifted)
        if (Overlap(Letters(*text), part)) hidden.push_back("text " + text->gameObject()->name());
    }
    for (engine::Button* button : screen->GetComponentsInChildren<engine::Button>(false))
      for (const engine::Rect& part : lifted)
        if (Overlap(button->transform().worldRect(), part))
          hidden.push_back("button " + button->gameObject()->name());
    return hidden;
  }

  static inline test::Harness* harness = nullptr;
  static inline bool started = false;
};

TEST_F(OverlayStripTest, NothingOfAGrowthScreenLiesUnderTheLiftedBar) {
  struct Case {
    const char* name;
    E_Popup popup;
    std::function<engine::GameObject*()> page;  // shows the tab, returns the screen
  };
  // Each page gives null while its screen is missing, so a failed opening fails the row.
  auto training = [](void (Popup_Training::*show)()) {
    return [show]() -> engine::GameObject* {
      auto* screen = engine::FindObjectOfType<Popup_Training>();
      if (!screen) return nullptr;
      if (show) (screen->*show)();
      return screen->gameObject();
    };
  };
  auto shown = [](auto* screen) -> engine::GameObject* {
    return screen ? screen->gameObject() : nullptr;
  };
  const Case cases[] = {
      {"training", E_Popup::training, training(nullptr)},
      {"growth", E_Popup::training, training(&Popup_Training::ShowGrowth)},
      {"stamps", E_Popup::training, training(&Popup_Training::ShowStamp)},
      {"equipment", E_Popup::equipment,
       [=] { return shown(engine::FindObjectOfType<Popup_EquipmentNew>()); }},
      {"troop", E_Popup::troop,
       [=] { return shown(engine::FindObjectOfType<Popup_TroopFormationNew>()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.popup);
    engine::GameObject* screen = c.page();
    ASSERT_NE(screen, nullptr);
    harness->Step(2);
    ASSERT_FALSE(Lifted().empty());
    EXPECT_EQ(Hidden(screen), std::vector<std::string>{});
    InputManager::Instance()->CloseAll(true);
    harness->Step(1);
  }
}

}  // namespace
