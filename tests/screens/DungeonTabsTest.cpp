// The lobby's destruction and attribute-stone tabs and the battles' displays, headless over
// the shipped tables and a new record: what the boxes show and refuse, the reset question, the
// sweep, and the exit question's pause.

#include <gtest/gtest.h>

#include "app/InputManager.h"
#include "battle/views/shared/BattleCardActor.h"
#include "battle/views/shared/BattleFieldPainter.h"
#include "battle/views/modes/UI_AttributeStoneBattleCanvas.h"
#include "battle/views/modes/UI_AttributeStoneBox.h"
#include "battle/views/modes/UI_AttributeStonePanel.h"
#include "battle/views/modes/UI_DestructionBattleCanvas.h"
#include "battle/views/modes/UI_DestructionBox.h"
#include "battle/views/modes/UI_DestructionPanel.h"
#include "data/AllTables.h"
#include "data/TableDataManager.h"
#include "data/TableSetCache.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Question.h"
#include "frame/Popup_Reward.h"
#include "frame/ToastMessage.h"
#include "player/DestructionProgress.h"
#include "player/SceneCommands.h"
#include "player/UserInfo.h"
#include "player/UserInfoManager.h"
#include "support/Harness.h"
#include "ui/ScreenBuilder.h"

namespace {

// Runs the lobby panels and battle canvases over the shipped tables and a default record made
// afresh for each test. Tests write to the record through user() and gold(), then build a panel or
// canvas under the shared one and press its buttons. Results are read back from the record, the
// popups and the toasts. Since panels take their values from the record when shown or set, the
// record is prepared first.
class DungeonTabsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: the path has to be set and the cache emptied before the tables load, so
    // that they come from these assets and not from an earlier test.
    engine::Files::SetResourcesPath(KINGDOMS_SOURCE_ASSETS);
    Tabrel::QX::TableSetCache::Clear();
    for (const AllTables::Entry& table : AllTables::List()) table.load(true);
    harness.BuildScene("Stage_v1", [this](engine::Scene&) {
      engine::GameObject* go = engine::GameObject::Create("Managers");
      records = go->AddComponent<UserInfoManager>();
      go->AddComponent<TableDataManager>()->languageType = E_Language::en;
      go->AddComponent<InputManager>();
    });
    // Replaces the record with a default one, so counts, stages and balances start from their
    // defaults in each test.
    records->_userInfo = std::make_unique<UserInfo>();
    records->_userInfo->user.server = 1;
    records->nowServer = 1;
    popups = PopupManager::Create();
    canvas = ScreenBuilder::CreateCanvas("Test", 0);
    // Gives the new objects one frame before a test uses them.
    harness.Step();
  }
  void TearDown() override {
    // The time scale is global and the exit question test leaves it at 2, which would speed up the
    // tests after it.
    engine::Time::SetTimeScale(1);
    Tabrel::QX::TableSetCache::Clear();
  }
  UserInfo::User& user() { return records->_userInfo->user; }
  // A red stone battle on its own canvas, one frame after it started.
  UI_AttributeStoneBattleCanvas* StartRedStones() {
    auto* stones =
        ScreenBuilder::Make<UI_AttributeStoneBattleCanvas>(canvas, "UI_AttributeStoneBattleCanvas");
    harness.Step();
    // One scroll, the least that lets a battle be entered.
    user().scrollCount = 1;
    stones->StartBattle(E_Attribute::red);
    harness.Step();
    return stones;
  }
  DestructionUserInfo& gold() { return user().destructionUserInfo[E_Destruction::gold]; }
  // Looks for a showing toast with exactly this text. A toast still up from an earlier press
  // matches too, so it cannot tell a second refusal from the first.
  bool Toasted(int textIdx) {
    const std::string text = FrameText::Get(textIdx);
    for (ToastMessage* toast : popups->_Toasts)
      if (toast && toast->gameObject()->activeSelf() && toast->textToast->text() == text)
        return true;
    return false;
  }
  // Builds the panel on the first call and reuses it afterwards. Show runs on every call, so
  // values the test wants to see must be in the record before it.
  UI_DestructionBox& GoldBox() {
    if (!panel) panel = ScreenBuilder::Make<UI_DestructionPanel>(canvas, "UI_DestructionPanel");
    panel->Show();
    return *panel->boxes[0];
  }

  test::Harness harness;
  UserInfoManager* records = nullptr;
  PopupManager* popups = nullptr;
  engine::GameObject* canvas = nullptr;
  // Stays null until the first GoldBox call builds it.
  UI_DestructionPanel* panel = nullptr;
};

TEST_F(DungeonTabsTest, AKindNeverWonOffersStageOneOnlyAndCannotBeSwept) {
  UI_DestructionBox& box = GoldBox();
  EXPECT_EQ(box.type, E_Destruction::gold);
  // With no stage won the box opens at 1 and may go no further than the stage after the best one,
  // 0 + 1. The table's own limit of 50 is kept apart in realMaxStage.
  EXPECT_EQ(box.nowStageNum, 1);
  EXPECT_EQ(box.maxStage, 1);
  EXPECT_EQ(box.realMaxStage, 50);
  // The argument gives the direction: false goes up a stage and true goes down. Up is refused with
  // a toast, and down stops at 1.
  box.OnClickArrowBtn(false);
  EXPECT_TRUE(Toasted(DestructionProgress::kClearFirst));
  EXPECT_EQ(box.nowStageNum, 1);
  box.OnClickArrowBtn(true);
  EXPECT_EQ(box.nowStageNum, 1);
  // Two scrolls, so the refused sweep can only be due to the kind never having been won, and the
  // unchanged balance shows that nothing was charged.
  user().scrollCount = 2;
  box.OnClickSweepBtn();
  EXPECT_TRUE(Toasted(DestructionProgress::kNeverWon));
  EXPECT_EQ(user().scrollCount, BigInteger(2));
  EXPECT_TRUE(box.goEnterBtn->activeSelf());
  EXPECT_FALSE(box.goInitBtn->activeSelf());
}

TEST_F(DungeonTabsTest, TheArrowsStepThroughTheStagesWonAndTheNext) {
  // The best stage, 3, sets the limit to 4, while the last one played, 2, is where the box opens.
  gold().highStage = 3;
  gold().lastPlayStage = 2;
  UI_DestructionBox& box = GoldBox();
  EXPECT_EQ(box.nowStageNum, 2);
  EXPECT_EQ(box.maxStage, 4);
  // Two steps up lead from 2 through 3 to 4, the limit. The third press must leave the stage alone
  // and show the toast.
  box.OnClickArrowBtn(false);
  box.OnClickArrowBtn(false);
  EXPECT_EQ(box.nowStageNum, 4);
  box.OnClickArrowBtn(false);
  EXPECT_EQ(box.nowStageNum, 4);
  EXPECT_TRUE(Toasted(DestructionProgress::kClearFirst));
  EXPECT_EQ(box.textStageNum->text(), "Lv.4");
}

TEST_F(DungeonTabsTest, ASweepPaysTheBestRewardShowsItAndCountsThePlay) {
  gold().highStage = 2;
  gold().highScore = 5000;
  user().scrollCount = 2;
  UI_DestructionBox& box = GoldBox();
  const BigInteger before = user().goldCount;
  box.OnClickSweepBtn();
  // The sweep pays the best score as gold, 5000 here, without a battle, and uses up one of the two
  // scrolls.
  EXPECT_EQ(user().goldCount - before, BigInteger(5000));
  EXPECT_EQ(user().scrollCount, BigInteger(1));
  EXPECT_TRUE(PopupManager::reward()->isShown());
  EXPECT_EQ(gold().todayCount, 1);
  // One of the day's three plays is used, so the text shows 2 left of 3.
  EXPECT_EQ(box.textChallengeCount->text(), FrameText::Get(90050, {"2", "3"}));
}

TEST_F(DungeonTabsTest, UsedUpPlaysOfferAResetAtTheNextPriceAfterAQuestion) {
  gold().todayCount = 3;
  gold().todayInitCount = 1;
  // Dated now, so the used plays and resets belong to the current day.
  gold().lastPlayDate = DateTime::UtcNow();
  user().diaCount = 1000;
  UI_DestructionBox& box = GoldBox();
  // With the plays used up, entry and sweep give way to the reset button. The disabled button is
  // for when no reset is left either.
  EXPECT_FALSE(box.goEnterBtn->activeSelf());
  EXPECT_FALSE(box.goSweepBtn->activeSelf());
  ASSERT_TRUE(box.goInitBtn->activeSelf());
  EXPECT_FALSE(box.goDisabledBtn->activeSelf());
  EXPECT_EQ(box.textInitPrice->text(), "200");
  box.OnClickInitBtn();
  Popup_Question* question = PopupManager::question();
  ASSERT_TRUE(question->gameObject()->activeSelf());
  // Two resets a day in the shipped data, one bought: one left of two.
  EXPECT_EQ(question->textDescription->text(), FrameText::Get(50017, {"200", "1", "2"}));
  // The left button accepts: 1000 diamonds less 200 leave 800, the plays return to 0 and the
  // resets bought rise from 1 to 2.
  question->OnClickLeft();
  EXPECT_TRUE(Toasted(DestructionProgress::kResetDone));
  EXPECT_EQ(user().diaCount, BigInteger(800));
  EXPECT_EQ(gold().todayCount, 0);
  EXPECT_EQ(gold().todayInitCount, 2);
  EXPECT_TRUE(box.goEnterBtn->activeSelf());
  // Uses up the plays again with both resets spent. The record was changed directly, so Set is
  // called to refresh the box.
  gold().todayCount = 3;
  box.Set(box.nowStageNum);
  EXPECT_TRUE(box.goDisabledBtn->activeSelf());
  box.OnClickDisableBtn();
  EXPECT_TRUE(Toasted(DestructionProgress::kNoResetsLeft));
}

TEST_F(DungeonTabsTest, EntryWithoutAScrollIsRefusedWithItsToast) {
  user().scrollCount = 0;
  UI_DestructionBox& box = GoldBox();
  box.OnClickEnterBtn();
  EXPECT_TRUE(Toasted(DestructionProgress::kNoScroll));
  // The refusal comes before the stage is noted as played, so the record keeps its 0.
  EXPECT_EQ(gold().lastPlayStage, 0);
  auto* stones = ScreenBuilder::Make<UI_AttributeStonePanel>(canvas, "UI_AttributeStonePanel");
  stones->boxes[1]->OnClickEnterBtn();
  EXPECT_TRUE(Toasted(50022));
}

TEST_F(DungeonTabsTest, TheStoneBoxesShowEachElementsBestScore) {
  // A score for green alone: the third box must show it and the first must stay at 0, so scores
  // are not mixed between elements.
  user().attributeStoneHighScore.Set(E_Attribute::green, 17);
  auto* stones = ScreenBuilder::Make<UI_AttributeStonePanel>(canvas, "UI_AttributeStonePanel");
  stones->Show();
  ASSERT_EQ(stones->boxes.size(), 3u);
  EXPECT_EQ(stones->boxes[0]->highScore, 0);
  EXPECT_EQ(stones->boxes[2]->highScore, 17);
  EXPECT_EQ(stones->boxes[2]->textHighCount->text(), FrameText::Get(40102, {"17"}));
}

TEST_F(DungeonTabsTest, TheRestTimeShowsWholeSecondsOrOneRoundedDecimal) {
  // The stone battle rounds to one decimal, so 9.96 becomes "10.0", and time below zero shows as
  // "0.0".
  EXPECT_EQ(UI_AttributeStoneBattleCanvas::TimeText(9.96f), "10.0");
  EXPECT_EQ(UI_AttributeStoneBattleCanvas::TimeText(12.04f), "12.0");
  EXPECT_EQ(UI_AttributeStoneBattleCanvas::TimeText(-0.3f), "0.0");
  auto* destruction =
      ScreenBuilder::Make<UI_DestructionBattleCanvas>(canvas, "UI_DestructionBattleCanvas");
  destruction->SetTimeText(59.9f);
  // The destruction battle cuts off the fraction: 59.9 shows as 59 and not 60.
  EXPECT_EQ(destruction->textTime->text(), "59");
}

TEST_F(DungeonTabsTest, TheExitQuestionPausesAndGoesOnAtTheSpeedSetBefore) {
  auto* stones =
      ScreenBuilder::Make<UI_AttributeStoneBattleCanvas>(canvas, "UI_AttributeStoneBattleCanvas");
  harness.Step();
  user().scrollCount = 1;
  stones->StartBattle(E_Attribute::blue);
  harness.Step(90);
  // A speed other than 1, so that restoring the earlier speed can be told from a plain reset to 1.
  engine::Time::SetTimeScale(2);
  stones->OnClickExitBtn();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  Popup_Question* question = PopupManager::question();
  ASSERT_TRUE(question->gameObject()->activeSelf());
  EXPECT_EQ(question->textDescription->text(), FrameText::Get(50027));
  // The right button goes on with the battle and the left one, used further down, leaves it. Both
  // must bring back the speed of 2.
  question->OnClickRight();
  EXPECT_EQ(engine::Time::timeScale(), 2);
  EXPECT_FALSE(stones->manager().isOver());
  stones->OnClickExitBtn();
  question->OnClickLeft();
  EXPECT_EQ(engine::Time::timeScale(), 2);
  EXPECT_TRUE(stones->manager().isOver());
  EXPECT_TRUE(stones->goPopupFailed->activeSelf());
  EXPECT_EQ(stones->textFailed->text(), FrameText::Get(51012));
  // Leaving counts as a failed battle, but the scroll is still there.
  EXPECT_EQ(user().scrollCount, BigInteger(1));
}

TEST_F(DungeonTabsTest, TheStoneFieldShowsItsFirstStonesFromTheFirstFrame) {
  UI_AttributeStoneBattleCanvas* stones = StartRedStones();
  ASSERT_TRUE(stones->manager().enemyCards().empty());  // the rules' batch is not out yet
  engine::GameObject* world = stones->gameObject()->FindChild("World");
  ASSERT_TRUE(world);
  int targets = 0;
  // Counts the active card actors directly under the world object whose target mark is showing.
  for (int i = 0; i < world->childCount(); ++i) {
    auto* actor = world->GetChild(i)->GetComponent<BattleCardActor>();
    if (actor && actor->gameObject()->activeSelf() && actor->imgTarget->gameObject()->activeSelf())
      ++targets;
  }
  EXPECT_GE(targets, 2);
}

TEST_F(DungeonTabsTest, TheTopBarsAutomaticPlayReachesTheDestructionBattleWhileItRuns) {
  auto* destruction =
      ScreenBuilder::Make<UI_DestructionBattleCanvas>(canvas, "UI_DestructionBattleCanvas");
  harness.Step();
  ASSERT_TRUE(destruction->StartDestruction(E_Destruction::gold, 1));
  // The canvas installs itself as the receiver of battle commands when it starts. The calls below
  // go through that shared entry and must reach this battle's own manager.
  ASSERT_TRUE(SceneCommands::IsInstalled(SceneCommands::Command::battle));
  SceneCommands::battle().SetAutoBattle(true);
  EXPECT_TRUE(destruction->manager().isAutoBattle());
  SceneCommands::battle().SetAutoBattle(false);
  EXPECT_FALSE(destruction->manager().isAutoBattle());
  engine::GameObject::Destroy(destruction->gameObject());
  // The command is checked a frame after the destroy call. It must be gone by then, or later calls
  // would go to a canvas that no longer exists.
  harness.Step();
  EXPECT_FALSE(SceneCommands::IsInstalled(SceneCommands::Command::battle));
}

TEST_F(DungeonTabsTest, TheStonesDropsLieOnTheGroundAndScrollWithIt) {
  UI_AttributeStoneBattleCanvas* stones = StartRedStones();
  // A stone's drop where the battle puts it: at the stone's x, low on the field.
  stones->Drop(static_cast<int>(E_Currency::RedEnchantStone), BigInteger(5), 6.0f, -2.0f);
  harness.Step();
  // Finds the first active child; inactive ones are not drops on the field.
  auto shownDrop = [&]() -> engine::GameObject* {
    for (int i = 0; i < stones->goDrops->childCount(); ++i)
      if (stones->goDrops->GetChild(i)->activeSelf()) return stones->goDrops->GetChild(i);
    return nullptr;
  };
  engine::GameObject* drop = shownDrop();
  ASSERT_TRUE(drop);
  // Copied by value, to compare with the position after the scroll.
  const engine::Vec2 at = drop->transform().anchoredPosition();
  // Raised to the field's lowest drop line, above the bottom bar (its icon hangs a few pixels
  // below its spot); the spot the battle gave lies under the bar.
  EXPECT_GE(at.y, BattleFieldPainter::PixelY(UI_DungeonBattleCanvas::kLowestDropY) - 10);
  EXPECT_GT(at.y, BattleFieldPainter::PixelY(-2.0f) + 20);
  stones->ScrollBackground(-1.0f);
  harness.Step();
  // Must be the same object, so the check below measures a drop that moved and not another one
  // shown in its place.
  ASSERT_EQ(shownDrop(), drop);
  EXPECT_LT(drop->transform().anchoredPosition().x, at.x);
}

}  // namespace
