// The tutorial arrow: where it points for the main-quest steps, with and without a screen open,
// the momentary arrow of the main-quest widget, the end of the tutorial and the battles that bar
// the arrow.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "player/NeighbourServices.h"
#include "support/RecordedRuleCalls.h"
#include "player/RulesFixture.h"
#include "player/TutorialTargets.h"

namespace {

using Q = E_Quest;

// Passes the rules' arrow refresh on to the quest manager, as the frame does.
class ForwardingScreens : public RecordedRuleCalls {
 public:
  // The manager is looked up on each call, and a refresh that comes while there is none is
  // dropped.
  void SetTutorial() override {
    if (QuestManager* quests = QuestManager::Instance()) quests->SetTutorial();
  }
};

// Stands in for the frame: a hidden arrow object, a flag that says whether a screen is open, and
// three main-quest rows. The lambdas read the fixture's members when they are called, so a test
// can flip screenOpen without registering anything again.
class TutorialArrowTest : public test::RulesFixture {
 protected:
  void SetUp() override {
    BuildManagers();
    arrow = engine::GameObject::Create("TutorialArrow");
    arrow->SetActive(false);
    TutorialTargets::SetArrow([this] { return &arrow->transform(); });
    TutorialTargets::SetScreenOpenTest([this] { return screenOpen; });
    NeighbourServices::SetRuleScreens(&forwarding);
    quests->canTutorial = true;
    Add(DatabaseQuest::MainQuest{.idx = 2, .quest_idx = static_cast<int>(Q::trainingAttackPower),
                                 .quest_count = 1});
    Add(DatabaseQuest::MainQuest{.idx = 8, .quest_idx = static_cast<int>(Q::gacha),
                                 .quest_count = 5});
    Add(DatabaseQuest::MainQuest{.idx = 56, .quest_idx = static_cast<int>(Q::killEnemy),
                                 .quest_count = 100});
  }
  // The services hold a plain pointer to a member of this fixture, so it must be cleared before
  // the fixture is destroyed.
  void TearDown() override { NeighbourServices::SetRuleScreens(nullptr); }

  // A control of the frame or a screen at a position.
  engine::GameObject* Control(const std::string& name, engine::Vec3 at, bool showing = true) {
    // The object's name is also the key under which the rules look the control up. The target is
    // worked out when the lambda runs, not when it is installed.
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetPosition(at);
    go->SetActive(showing);
    TutorialTargets::Install(name, [go] { return TutorialTargets::Of(go); });
    return go;
  }

  // State 0 is a running step, 1 a finished one and 2 one whose reward is taken. Only mainQuest is
  // replaced, so isTutorialDone survives a change of step.
  void StartAt(int idx, int state = 0) {
    QuestInfo main = QuestManager::GetMainQuestInfo(idx);
    main.stateNum = state;
    record().quest.mainQuest = main;
  }

  bool Shown() const { return arrow->activeSelf(); }
  engine::Vec3 At() const { return arrow->transform().position(); }

  ForwardingScreens forwarding;
  engine::GameObject* arrow = nullptr;
  bool screenOpen = false;
};

TEST_F(TutorialArrowTest, StepTwoPointsAtTheTrainingIconThenAtTheAttackButton) {
  // The z of 7 is there to show that the arrow does not take it over.
  Control("trainingIcon", {3, 4, 7});
  StartAt(2);
  quests->SetTutorial();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(At(), engine::Vec3(3, 4, 0));  // z always 0
  // The training screen opens: its attack button.
  Control("Popup_Training", {0, 0});
  Control("Popup_Training.attackBtn", {-2, 1});
  // The step is still the same; the open screen alone moves the arrow from the icon to the button.
  screenOpen = true;
  quests->SetTutorial();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(At(), engine::Vec3(-2, 1, 0));
}

TEST_F(TutorialArrowTest, TheArrowIsOffWhenItsTargetIsMissingOrTheStepIsNotRunning) {
  struct Case {
    const char* what;
    int state;
    bool withAttackButton;
    bool screen;
  };
  // In the first two cases every target is in place, so only the state can hide the arrow. In the
  // third the step runs and the training icon is still there, but it must not serve as a fallback
  // while a screen is open.
  const Case cases[] = {
      {"the step is done", 1, true, false},
      {"the reward is taken", 2, true, false},
      {"the training screen has no attack button", 0, false, true},
  };
  Control("trainingIcon", {3, 4});
  Control("Popup_Training", {0, 0});
  for (const Case& c : cases) {
    // The arrow starts visible, so finding it off proves that the refresh hid it.
    arrow->SetActive(true);
    // Takes away the button a previous case installed; otherwise the last case would find one.
    TutorialTargets::Install("Popup_Training.attackBtn", nullptr);
    if (c.withAttackButton) Control("Popup_Training.attackBtn", {-2, 1});
    screenOpen = c.screen;
    StartAt(2, c.state);
    quests->SetTutorial();
    EXPECT_FALSE(Shown()) << c.what;
  }
}

TEST_F(TutorialArrowTest, PassingTheLastTeachingStepEndsTheTutorialForGood) {
  Control("trainingIcon", {3, 4});
  StartAt(56);
  arrow->SetActive(true);
  // Reaching step 56 is enough: the refresh hides the arrow and sets the flag.
  quests->SetTutorial();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(record().quest.isTutorialDone);
  // The flag is read back from the slot's file without stepping time, so the save must have
  // happened inside SetTutorial().
  auto saved = UserInfo::FromJsonText(
      engine::Files::ReadText(UserInfoManager::GetFullFilePath(1)).value());
  EXPECT_TRUE(saved.quest.isTutorialDone);
  // A later step that would point shows nothing.
  StartAt(2);
  // Step 2 is running and its icon is installed, so only the flag can keep the arrow off.
  quests->SetTutorial();
  EXPECT_FALSE(Shown());
}

TEST_F(TutorialArrowTest, TheWidgetsArrowStandsOnTheGachaIconForAMomentAndReportsLeaveIt) {
  Control("gachaIcon", {5, 6});
  Control("trainingIcon", {3, 4});
  StartAt(8);  // a draw step
  quests->canTutorial = true;
  quests->SetTutorialArrowForMoment();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(At(), engine::Vec3(5, 6, 0));
  // A report during the moment changes nothing, even one that would move the arrow.
  StartAt(2);
  // Step 2 would point at the training icon, so a refresh let through by this report would move
  // the arrow to (3, 4).
  quests->SetQuestData(Q::killEnemy, 1);
  EXPECT_EQ(At(), engine::Vec3(5, 6, 0));
  // The arrow must hide by itself as time is stepped, and at the end time the manager noted when
  // the moment began.
  harness.StepUntil([this] { return !Shown(); }, 400);
  EXPECT_FALSE(Shown());
  EXPECT_NEAR(engine::Time::time(), quests->arrowMomentEndTime, 0.1);
  EXPECT_EQ(forwarding.Count("ShowQuestPopup"), 0);
}

TEST_F(TutorialArrowTest, AKindWithoutAMenuOpensTheQuestScreen) {
  Add(DatabaseQuest::MainQuest{.idx = 3, .quest_idx = static_cast<int>(Q::killEnemy),
                               .quest_count = 10});
  // An installed icon of another kind must not be picked for killEnemy.
  Control("gachaIcon", {5, 6});
  StartAt(3);
  quests->SetTutorialArrowForMoment();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(forwarding.Count("ShowQuestPopup"), 1);
  // A z of 999 marks a kind that has no place to point at; the quest screen opens instead of an
  // arrow.
  EXPECT_EQ(QuestManager::GetMomentPos(Q::killEnemy).z, 999);
}

TEST_F(TutorialArrowTest, ABattleThatBarsTheArrowShowsNone) {
  Control("trainingIcon", {3, 4});
  StartAt(2);
  quests->canTutorial = false;
  quests->SetTutorial();
  EXPECT_FALSE(Shown());
  // Even a forced call obeys canTutorial.
  quests->SetTutorialArrow({1, 1, 0}, true);
  EXPECT_FALSE(Shown());
}

TEST_F(TutorialArrowTest, AnUnforcedArrowAlreadyInPlaceIsLeftAlone) {
  StartAt(2);
  // An unforced call does show an arrow that is hidden, and drops the z of 5.
  quests->SetTutorialArrow({1, 2, 5}, false);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(At(), engine::Vec3(1, 2, 0));
  quests->SetTutorialOff();
  EXPECT_FALSE(Shown());
  // Without a frame the arrow calls do nothing.
  TutorialTargets::SetArrow(nullptr);
  quests->SetTutorialOff();
  quests->SetTutorialArrow({1, 2, 0}, true);
  EXPECT_FALSE(Shown());
}

}  // namespace
