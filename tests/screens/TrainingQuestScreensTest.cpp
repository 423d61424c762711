// The growth and quest screens over the sample record in a stage scene: one back-key entry
// however often a screen opens, rows at their top level, the main-quest texts of counting and
// state steps (a state step already met becomes ready when shown), the level-up digits and its
// 1.5 s guard, the quest screen always opening on the repeatable tab, and the training help
// giving the stamp glow back when it closes.

#include <gtest/gtest.h>

#include "app/InputManager.h"
#include "data/DatabaseQuest/MainQuest.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/UI_TempInfo.h"
#include "player/E_Quest.h"
#include "player/UserInfoManager.h"
#include "screens/ScreenCatalog.h"
#include "screens/growth/Popup_LevelUp.h"
#include "screens/growth/Popup_InventoryQuestion.h"
#include "screens/growth/Popup_Training.h"
#include "frame/FrameText.h"
#include "frame/Popup_Question.h"
#include "engine/ui/Text.h"
#include "screens/growth/UI_StampPanel.h"
#include "screens/growth/UI_TrainingItem.h"
#include "screens/meta/MainQuestText.h"
#include "screens/meta/Popup_Quest.h"
#include "support/Harness.h"
#include "support/ScreenWorld.h"
#include "ui/ScreenHost.h"
#include "ui/UI_RewardItem.h"
#include "ui/UiArt.h"

namespace {

// One harness and one stage scene serve the whole suite, so training levels, the record and open
// popups carry over from one test to the next. That is why the tests close what they open and put
// back the levels, dice and highest stage they change.
class TrainingQuestScreensTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    harness = new test::Harness();
    // Popups open only in the stage scene.
    std::string error;
    // The result is kept in started because SetUp asserts it before each test: when the scene did
    // not come up, the test bodies are skipped instead of running against missing screens.
    started = test::ScreenWorld::StartStage(*harness, error);
  }
  static void TearDownTestSuite() {
    delete harness;
    harness = nullptr;
    Tabrel::QX::TableSetCache::Clear();
  }
  void SetUp() override { ASSERT_TRUE(started); }

  static int Stack() { return InputManager::Instance()->StackCount(); }
  static UserInfo& Record() { return *UserInfoManager::Instance()->userInfo(); }
  // The main-quest step of a kind in the shipped table, made current and running.
  static int StartStepOf(E_Quest kind) {
    // Takes the first row whose quest_idx matches the kind and returns its quest_count as the
    // goal. Without such a row the result is -1 and the record stays as it was, so callers assert
    // a positive goal before using the step.
    for (const auto& row : DatabaseQuest::MainQuest::MainQuestList)
      if (row->quest_idx == static_cast<int>(kind)) {
        // A new QuestInfo replaces whatever step an earlier test left current, so a count or state
        // set there does not leak into this one.
        QuestInfo main(row->idx, E_QuestType::main);
        Record().quest.mainQuest = main;
        return row->quest_count;
      }
    return -1;
  }

  static inline test::Harness* harness = nullptr;
  static inline bool started = false;
};

TEST_F(TrainingQuestScreensTest, EachOpeningPushesOneBackKeyEntry) {
  // The height is compared with this starting value rather than with zero, so entries already on
  // the stack do not matter.
  int before = Stack();
  // These checks name the conditions for opening a popup one by one, so a failure here points at
  // the scene or the catalogue and not at the stack counting below.
  ASSERT_EQ(engine::SceneManager::activeSceneName(), "Stage_v1");
  ASSERT_TRUE(InputManager::CanOpenPopup());
  ASSERT_NE(PopupManager::ScreenName(E_Popup::training), "");
  PopupManager::Instance()->OpenPopup(E_Popup::training);
  PopupManager::Instance()->OpenPopup(E_Popup::training);
  harness->Step(1);
  ASSERT_TRUE(PopupManager::IsShown(E_Popup::training));
  EXPECT_EQ(Stack(), before + 1);
  PopupManager::CloseIfShown(E_Popup::training);
  EXPECT_EQ(Stack(), before);
  // Unlike the training pair, no frame runs between these openings and the count, so the entry has
  // to be pushed inside OpenPopup itself.
  PopupManager::Instance()->OpenPopup(E_Popup::quest);
  PopupManager::Instance()->OpenPopup(E_Popup::quest);
  EXPECT_EQ(Stack(), before + 1);
  PopupManager::CloseIfShown(E_Popup::quest);
  EXPECT_EQ(Stack(), before);
}

TEST_F(TrainingQuestScreensTest, ARowAtItsTopLevelShowsMaxAndCannotBePressed) {
  PopupManager::Instance()->OpenPopup(E_Popup::training);
  Popup_Training* popup = nullptr;
  // The loop keeps the last popup found and leaves the pointer null when there is none, which the
  // assertion below turns into a clear failure.
  for (Popup_Training* p : engine::FindObjectsOfType<Popup_Training>()) popup = p;
  ASSERT_NE(popup, nullptr);
  // The level is written straight into the training data, past the row's own button, so
  // ShowTraining has to run afterwards for the rows to pick it up.
  UserInfoManager::training().SetTrainingLevel(E_Status::attackDamageIncrease, 5000);
  popup->ShowTraining();
  UI_TrainingItem* row = popup->items[0];
  EXPECT_TRUE(row->isMaxLevel);
  EXPECT_EQ(row->textToValue->text(), "MAX");
  EXPECT_EQ(row->textPrice->text(), "MAX");
  EXPECT_FALSE(row->activeBtn->interactable());
  // The row is asked directly as well, because a disabled button alone would not show that LevelUp
  // itself refuses at the top level.
  EXPECT_FALSE(row->LevelUp(1));
  UserInfoManager::training().SetTrainingLevel(E_Status::attackDamageIncrease, 0);
  popup->Close();
}

// The dice button of the stamp tab wears its available look exactly while a re-roll can be
// paid, and its unavailable look otherwise.
TEST_F(TrainingQuestScreensTest, TheDiceButtonShowsWhetherARerollCanBePaid) {
  PopupManager::Instance()->OpenPopup(E_Popup::training);
  Popup_Training* popup = nullptr;
  for (Popup_Training* p : engine::FindObjectsOfType<Popup_Training>()) popup = p;
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->stampPanel, nullptr);
  popup->ShowStamp();
  UI_StampPanel* panel = popup->stampPanel;
  BigInteger kept = Record().user.diceCount;
  // The paying case comes first, so the second pass also proves that the available look is taken
  // away again and does not merely start hidden.
  for (bool rich : {true, false}) {
    SCOPED_TRACE(rich ? "dice enough" : "no dice");
    Record().user.diceCount = BigInteger(rich ? 100000 : 0);
    // The dice count is written directly into the record, so the buttons are refreshed by hand.
    // With 100000 dice entry 1 is active and entry 0 is not; with 0 dice they swap.
    panel->RefreshBtn();
    EXPECT_EQ(panel->goChangeBtns[1]->activeSelf(), rich);
    EXPECT_EQ(panel->goChangeBtns[0]->activeSelf(), !rich);
  }
  Record().user.diceCount = kept;
  popup->Close();
}

TEST_F(TrainingQuestScreensTest, TheGrowthResetAsksWithItsDiamondPrice) {
  PopupManager::Instance()->OpenPopup(E_Popup::training);
  Popup_Training* popup = nullptr;
  for (Popup_Training* p : engine::FindObjectsOfType<Popup_Training>()) popup = p;
  ASSERT_NE(popup, nullptr);
  popup->ShowGrowth();
  popup->OnClickInitBtn();
  Popup_InventoryQuestion* question = Popup_InventoryQuestion::Instance();
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(question->isShown());
  // The price question has its own popup. The general question popup must stay closed, and its not
  // existing at all counts as closed too.
  EXPECT_FALSE(PopupManager::question() && PopupManager::question()->isShown());
  int price = Popup_InventoryQuestion::GrowthResetPrice();
  // The expected text is built from the same price function and text id as the screen uses, so a
  // new price keeps the test valid while a price left out of the text breaks it.
  EXPECT_EQ(question->textDescription->text(),
            FrameText::Get(Popup_InventoryQuestion::kGrowthReset, {std::to_string(price)}));
  question->OnClickCloseBtn();
  popup->Close();
}

TEST_F(TrainingQuestScreensTest, CountingStepsShowValueOverGoal) {
  int goal = StartStepOf(E_Quest::killEnemy);
  ASSERT_GT(goal, 0);
  // The value goes past the goal on purpose, to show that it is not clamped: with a goal of 10 the
  // texts are "(12/10)" and "12/10".
  Record().quest.mainQuest->value = goal + 2;
  EXPECT_EQ(MainQuestText::MiniGauge(*Record().quest.mainQuest),
            "(" + std::to_string(goal + 2) + "/" + std::to_string(goal) + ")");
  EXPECT_EQ(MainQuestText::PanelCount(*Record().quest.mainQuest),
            std::to_string(goal + 2) + "/" + std::to_string(goal));
}

TEST_F(TrainingQuestScreensTest, StateStepsShowWhatIsLeftAndTurnReadyWhenMet) {
  int goal = StartStepOf(E_Quest::trainingAttackPowerByIdx);
  // A goal of at least 2 keeps the level goal - 2 set below from going negative.
  ASSERT_GT(goal, 1);
  UserInfoManager::training().SetTrainingLevel(E_Status::attackDamageIncrease, goal - 2);
  // The text names the levels still needed: with a goal of 5 the level is 3, and 5 - 3 gives the
  // "2".
  EXPECT_EQ(MainQuestText::MiniGauge(*Record().quest.mainQuest), FrameText::Get(90059, {"2"}));
  EXPECT_EQ(MainQuestText::PanelCount(*Record().quest.mainQuest), "0/1");
  UserInfoManager::training().SetTrainingLevel(E_Status::attackDamageIncrease, goal);
  // This call does more than read: with the level at the goal it returns an empty text and sets
  // stateNum to 1. It therefore has to come before the checks on stateNum and the panel count.
  EXPECT_EQ(MainQuestText::MiniGauge(*Record().quest.mainQuest), "");
  EXPECT_EQ(Record().quest.mainQuest->stateNum, 1);
  EXPECT_EQ(MainQuestText::PanelCount(*Record().quest.mainQuest), "1/1");
  UserInfoManager::training().SetTrainingLevel(E_Status::attackDamageIncrease, 0);

  int stageGoal = StartStepOf(E_Quest::stageClearByIdx);
  ASSERT_GT(stageGoal, 0);
  int highest = Record().user.highestStage;
  Record().user.highestStage = stageGoal;
  // The gauge text is empty here although the step is not met, so only stateNum tells the two
  // cases apart. The comparison is strict: with a goal of 10, highest stage 10 leaves the state at
  // 0 and 11 makes it 1.
  EXPECT_EQ(MainQuestText::MiniGauge(*Record().quest.mainQuest), "");
  EXPECT_EQ(Record().quest.mainQuest->stateNum, 0);  // highest stage equal to the goal: not yet
  Record().user.highestStage = stageGoal + 1;
  // Called for its effect on stateNum; the returned text is not needed.
  MainQuestText::MiniGauge(*Record().quest.mainQuest);
  EXPECT_EQ(Record().quest.mainQuest->stateNum, 1);
  Record().user.highestStage = highest;
}

TEST_F(TrainingQuestScreensTest, LevelUpDigitsAndItsGuard) {
  struct Case {
    int level;
    std::string digits;
  };
  // At most four digits are shown, and a longer level keeps its last four. GetNum(level, k) gives
  // the digit at the k-th power of ten, so 12345 read from k = 3 down to 0 gives 2, 3, 4, 5.
  for (const Case& c : std::initializer_list<Case>{{9, "9"}, {10, "10"}, {1000, "1000"}, {12345, "2345"}}) {
    EXPECT_EQ(Popup_LevelUp::GetDigit(c.level), static_cast<int>(c.digits.size()));
    std::string shown;
    for (int k = Popup_LevelUp::GetDigit(c.level) - 1; k >= 0; --k)
      shown += std::to_string(Popup_LevelUp::GetNum(c.level, k));
    EXPECT_EQ(shown, c.digits) << c.level;
  }
  int before = Stack();
  // Going from 9 to 10 crosses a digit boundary, so the old level must hide its second digit while
  // the new one uses two, leading digit first. The single reward must leave the second reward slot
  // hidden.
  PopupManager::Instance()->ShowLevelUp(9, 10, {InventoryItemInfo(902, BigInteger(2))});
  Popup_LevelUp* popup = nullptr;
  for (Popup_LevelUp* p : engine::FindObjectsOfType<Popup_LevelUp>()) popup = p;
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->imgB[0]->text(), "9");
  EXPECT_FALSE(popup->imgB[1]->gameObject()->activeSelf());
  EXPECT_EQ(popup->imgA[0]->text() + popup->imgA[1]->text(), "10");
  EXPECT_TRUE(popup->rewardItems[0]->gameObject()->activeSelf());
  EXPECT_FALSE(popup->rewardItems[1]->gameObject()->activeSelf());
  harness->Step(60);  // 1 s: too early
  popup->OnClickClose();
  EXPECT_TRUE(popup->isShown());
  // A refused close must leave the back-key entry in place too, or the popup would stay open with
  // nothing for the back key to close.
  EXPECT_EQ(Stack(), before + 1);
  // With 60 frames to the second, 40 more make 100 frames, about 1.67 s, which is past the guard.
  harness->Step(40);
  popup->OnClickClose();
  EXPECT_FALSE(popup->isShown());
  EXPECT_EQ(Stack(), before);
}

TEST_F(TrainingQuestScreensTest, TheQuestScreenAlwaysOpensOnTheRepeatableTab) {
  PopupManager::Instance()->OpenPopup(E_Popup::quest);
  Popup_Quest* popup = Popup_Quest::Instance();
  ASSERT_NE(popup, nullptr);
  // The screen is closed while on the daily tab, so the reopening has a remembered tab to discard.
  // The same popup pointer is used afterwards, as closing keeps the object.
  popup->OnClickTabBtn(Popup_Quest::kDaily);
  popup->OnClickCloseBtn();
  PopupManager::Instance()->OpenPopup(E_Popup::quest);
  EXPECT_EQ(popup->nowQuestType, Popup_Quest::kNormal);
  EXPECT_TRUE(popup->normalPanel->activeSelf());
  EXPECT_FALSE(popup->dailyPanel->activeSelf());
  popup->OnClickCloseBtn();
}

TEST_F(TrainingQuestScreensTest, ClosingTheTrainingHelpBringsTheStampGlowBack) {
  if (!Navigations::Instance()) Navigations::Create();
  PopupManager::Instance()->OpenPopup(E_Popup::training);
  Popup_Training* popup = nullptr;
  for (Popup_Training* p : engine::FindObjectsOfType<Popup_Training>()) popup = p;
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(UI_TempInfo::Instance(), nullptr);
  // The log is emptied first so that a "not wired" line from an earlier test cannot fail the check
  // at the end.
  harness->ClearLog();
  popup->OnClickQuestionBtn();
  ASSERT_TRUE(UI_TempInfo::Instance()->isShown());
  EXPECT_FALSE(popup->stampPanel->goPlasma->activeSelf());
  UI_TempInfo::Instance()->OnClickCloseBtn();
  EXPECT_TRUE(popup->stampPanel->goPlasma->activeSelf());
  EXPECT_FALSE(harness->LogContains("not wired"));
  popup->Close();
}

}  // namespace
