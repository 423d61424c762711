// The tutorial arrow on the real frame and screens: the second main-quest step points at the
// training icon, and opening the training screen moves the arrow to its attack button within a
// frame, as the back-key stack tells the quest manager.

#include <gtest/gtest.h>

#include <functional>

#include "app/InputManager.h"
#include "data/TableSetCache.h"
#include "engine/Component.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/UI_NaviIcon.h"
#include "player/QuestManager.h"
#include "player/SceneCommands.h"
#include "player/TutorialStep.h"
#include "player/TutorialTargets.h"
#include "player/UserInfoManager.h"
#include "screens/ScreenCatalog.h"
#include "screens/growth/Popup_Training.h"
#include "screens/growth/Popup_TroopFormationNew.h"
#include "screens/growth/Popup_EquipmentNew.h"
#include "screens/growth/Popup_UserProfile.h"
#include "screens/growth/UI_StampPanel.h"
#include "engine/ui/Image.h"
#include "frame/UI_MiddleCard.h"
#include "support/Harness.h"
#include "support/ScreenWorld.h"
#include "ui/ScreenHost.h"
#include "ui/UiArt.h"

namespace {

// Runs an action inside a frame's update, as a tap on a button does.
class Tapper : public engine::Component {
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

class TutorialArrowScreensTest : public ::testing::Test {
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
  void SetUp() override {
    ASSERT_TRUE(started);
    UserInfo& record = *UserInfoManager::Instance()->userInfo();
    record.quest.isTutorialDone = false;
    record.quest.mainQuest = QuestInfo(2, E_QuestType::main);
    QuestManager::Instance()->canTutorial = true;
  }
  void TearDown() override { InputManager::Instance()->CloseAll(true); }

  static engine::Transform* Arrow() { return QuestManager::rtTutorial(); }
  static bool Shown() { return Arrow() && Arrow()->gameObject()->activeInHierarchy(); }
  static bool Near(engine::Vec3 a, engine::Vec3 b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
  }

  static inline test::Harness* harness = nullptr;
  static inline bool started = false;
};

TEST_F(TutorialArrowScreensTest, StepTwoMovesFromTheTrainingIconToTheAttackButton) {
  QuestManager::Instance()->SetQuestData(E_Quest::killEnemy, 0);
  harness->Step(1);
  ASSERT_TRUE(Shown());
  auto icon = TutorialTargets::PositionOf("trainingIcon");
  ASSERT_TRUE(icon);
  EXPECT_TRUE(Near(Arrow()->position(), *icon));
  EXPECT_EQ(Arrow()->position().z, 0);

  // The menu's tap opens the screen in one frame; the screen's nested layouts settle in the
  // next, and the arrow stands on the button in the frame after.
  Tapper* tap = engine::GameObject::Create("Tapper")->AddComponent<Tapper>();
  tap->action = [] { PopupManager::Instance()->OpenPopup(E_Popup::training); };
  harness->Step(3);
  Popup_Training* training = engine::FindObjectOfType<Popup_Training>();
  ASSERT_NE(training, nullptr);
  ASSERT_NE(training->attackBtn(), nullptr);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(Near(Arrow()->position(), *TutorialTargets::PositionOf("Popup_Training.attackBtn")));

  // Closed again: back on the icon.
  PopupManager::CloseIfShown(E_Popup::training);
  harness->Step(1);
  EXPECT_TRUE(Near(Arrow()->position(), *icon));
}

TEST_F(TutorialArrowScreensTest, TheWidgetsTapOnARunningDrawStepPointsAtTheGachaIcon) {
  UserInfo& record = *UserInfoManager::Instance()->userInfo();
  // Step 8 is a draw step in the shipped chain.
  record.quest.mainQuest = QuestInfo(8, E_QuestType::main);
  QuestManager::Instance()->SetTutorialArrowForMoment();
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(Near(Arrow()->position(), *TutorialTargets::PositionOf("gachaIcon")));
  harness->StepUntil([] { return !Shown(); }, 400);
  EXPECT_FALSE(Shown());
}

TEST_F(TutorialArrowScreensTest, TheTroopStepPointsAtTheFirstOwnedCardThenAtTheCloseButton) {
  UserInfo& record = *UserInfoManager::Instance()->userInfo();
  record.quest.mainQuest = QuestInfo(4, E_QuestType::main);
  Tapper* tap = engine::GameObject::Create("Tapper")->AddComponent<Tapper>();
  tap->action = [] { PopupManager::Instance()->OpenPopup(E_Popup::troop); };
  harness->Step(3);
  Popup_TroopFormationNew* troop = engine::FindObjectOfType<Popup_TroopFormationNew>();
  ASSERT_NE(troop, nullptr);
  ASSERT_TRUE(Shown());
  UI_MiddleCard* first = nullptr;
  for (UI_MiddleCard* tile : troop->inventoryCardsInInventory) {
    CardInfo* card = UserInfoManager::inventory().GetCard(tile->card_idx);
    if (card && card->isOn() && tile->gameObject()->activeInHierarchy()) {
      first = tile;
      break;
    }
  }
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Near(Arrow()->position(), first->gameObject()->transform().position()));
  // Placed: the close button, forced.
  troop->isTutorialDone = true;
  troop->SetTutorial();
  EXPECT_TRUE(Near(Arrow()->position(), troop->trCloseBtn->position()));
}

// The frame's menu button and the top bar's ad-buff icons: the steps and the moment kinds that
// name them point at the controls themselves.
TEST_F(TutorialArrowScreensTest, TheMenuAndAdBuffStepsPointAtTheirControls) {
  SceneCommands::refreshes().RefreshAdBuffButtons();
  harness->Step(1);
  struct Case {
    int step;
    int moment;
    const char* target;
  };
  const Case cases[] = {{18, 51, "trMenu"},        {45, 54, "adBuffBtns[0]"},
                        {46, 55, "adBuffBtns[1]"}, {47, 56, "adBuffBtns[2]"},
                        {48, 57, "adBuffBtns[3]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    auto position = TutorialTargets::PositionOf(c.target);
    ASSERT_TRUE(position);
    TutorialStep step = TutorialStep::Choose(c.step, false);
    EXPECT_EQ(step.action, TutorialStep::Action::point);
    EXPECT_TRUE(Near(step.position, *position));
    engine::Vec3 moment = TutorialStep::MomentPosition(c.moment);
    EXPECT_EQ(moment.z, 0);
    EXPECT_TRUE(Near(moment, *position));
  }
}

// The steps that point into an open screen: the level-up button, the tier reward button and the
// dice button of the stamp tab stand where the arrow goes; on the other tab the step points at
// the tab that leads there.
TEST_F(TutorialArrowScreensTest, TheScreenStepsPointAtTheirControls) {
  struct Case {
    int step;
    E_Popup popup;
    std::function<void()> page;  // the tab the screen shows, or null
    const char* target;
    std::function<engine::GameObject*()> control;
  };
  // Each finder gives null while its screen is missing, so a failed opening fails the row.
  auto training = [] { return engine::FindObjectOfType<Popup_Training>(); };
  auto profile = [] { return engine::FindObjectOfType<Popup_UserProfile>(); };
  auto equipment = [] { return engine::FindObjectOfType<Popup_EquipmentNew>(); };
  const Case cases[] = {
      {10, E_Popup::equipment, nullptr, "Popup_EquipmentNew.imgLevelUpBtnBackground",
       [=]() -> engine::GameObject* {
         auto* screen = equipment();
         return screen && screen->imgLevelUpBtnBackground ? screen->imgLevelUpBtnBackground->gameObject()
                                                          : nullptr;
       }},
      {36, E_Popup::profile, [=] { if (profile()) profile()->ShowTierBattle(); },
       "Popup_UserProfile.imgTierRewardBtn",
       [=]() -> engine::GameObject* {
         auto* screen = profile();
         return screen && screen->imgTierRewardBtn ? screen->imgTierRewardBtn->gameObject() : nullptr;
       }},
      {36, E_Popup::profile, nullptr, "Popup_UserProfile.goCheck[1]",
       [=]() -> engine::GameObject* { return profile() ? profile()->goCheck[1] : nullptr; }},
      {38, E_Popup::training, [=] { if (training()) training()->ShowStamp(); },
       "Popup_Training.stampPanel.goChangeBtns[1]",
       [=]() -> engine::GameObject* {
         auto* screen = training();
         return screen && screen->stampPanel ? screen->stampPanel->goChangeBtns[1] : nullptr;
       }},
      {38, E_Popup::training, nullptr, "Popup_Training.tabs[2]",
       [=]() -> engine::GameObject* { return training() ? training()->tabs[2] : nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    UserInfoManager::Instance()->userInfo()->quest.mainQuest = QuestInfo(c.step, E_QuestType::main);
    Tapper* tap = engine::GameObject::Create("Tapper")->AddComponent<Tapper>();
    E_Popup popup = c.popup;
    tap->action = [popup] { PopupManager::Instance()->OpenPopup(popup); };
    harness->Step(3);
    if (c.page) c.page();
    harness->Step(2);
    engine::GameObject* control = c.control();
    ASSERT_NE(control, nullptr);
    auto position = TutorialTargets::PositionOf(c.target);
    ASSERT_TRUE(position);
    engine::Vec2 middle = control->transform().worldRect().center();
    EXPECT_TRUE(Near(*position, {middle.x, middle.y, 0}));
    TutorialStep step = TutorialStep::Choose(c.step, true);
    EXPECT_EQ(step.action, TutorialStep::Action::point);
    EXPECT_TRUE(Near(step.position, *position));
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Near(Arrow()->position(), *position));
    InputManager::Instance()->CloseAll(true);
    harness->Step(1);
  }
}

}  // namespace
