// The stage's clear and failure dialogs: the clear dialog showing the battle's count-down (it
// keeps no clock of its own) and its confirm with the close action run once, its cells showing the granted rewards by icon and count, and
// the stage field showing a first clear's rewards through the dialog without granting twice.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/InputManager.h"
#include "app/SceneLoader.h"
#include "battle/BattleFixture.h"
#include "battle/views/stage/Popup_StageClear.h"
#include "battle/views/stage/Popup_StageFail.h"
#include "battle/views/stage/Popup_Webtoon.h"
#include "battle/views/stage/StageBattleField.h"
#include "core/BigNumber.h"
#include "data/DatabaseStage/ChapterData.h"
#include "data/TableDataManager.h"
#include "battle/views/stage/UI_StageSelectButton.h"
#include "engine/GameObject.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SdlRenderer.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/Navigations.h"
#include "support/RecordedCalls.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"
#include "ui/UI_RewardItem.h"

namespace {

// Harness frames per second, so that step counts and wait limits read as seconds.
constexpr int kFps = 60;

// Gives each test a scene loader, an input manager and a canvas. The input manager's stack shows
// whether a dialog cleans up after itself: showing the clear dialog adds one entry, and every way
// of closing it must take that entry off again.
class StageFlowDialogTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
    input->isStopEscape = false;
    canvas = ScreenBuilder::CreateCanvas("StageCanvas", 0);
  }

  Popup_StageClear* MakeClear() {
    return ScreenBuilder::Make<Popup_StageClear>(canvas, "Popup_StageClear");
  }

  // The ids repeat after seven while the counts keep growing, so the eighth reward is 101 again
  // but with a count of 80. Rewards of the same id can still be told apart in the cells.
  std::vector<InventoryItemInfo> Rewards(int count) {
    const int ids[] = {101, 117, 102, 121, 903, 113, 114};
    std::vector<InventoryItemInfo> rewards;
    for (int i = 0; i < count; ++i) rewards.emplace_back(ids[i % 7], BigInteger(10 * (i + 1)));
    return rewards;
  }

  InputManager* input = nullptr;
  engine::GameObject* canvas = nullptr;
};

TEST_F(StageFlowDialogTest, TheClearDialogShowsTheSecondsItIsToldAndKeepsNoClockOfItsOwn) {
  Popup_StageClear* clear = MakeClear();
  int closed = 0;
  clear->Show(Rewards(3), [&] { ++closed; });
  EXPECT_TRUE(clear->isShown());
  EXPECT_EQ(input->StackCount(), 1);
  harness.Step(1);
  // Nobody has told the dialog a second yet: it opens on 3 by itself, and a passing frame does not
  // change that.
  EXPECT_EQ(clear->textDescription->text(), FrameText::Get(9001, {"3"}));
  clear->SetSecond(2);
  EXPECT_EQ(clear->textDescription->text(), FrameText::Get(9001, {"2"}));
  // The battle confirms when its count-down ends; left alone the dialog waits.
  harness.Step(kFps * 5);
  // Five seconds outlast the three on show, so a dialog with its own clock would have closed by
  // now and run the action.
  EXPECT_TRUE(clear->isShown());
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(clear->textDescription->text(), FrameText::Get(9001, {"2"}));
  clear->OnClickConfirmBtn();
  // The close action runs inside the confirm, so its effect is checked without stepping a frame.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(input->StackCount(), 0);
}

TEST_F(StageFlowDialogTest, ConfirmingAfterASecondRunsTheActionOnceAndTheCountDownThenDoesNothing) {
  // The button and the back key are the same confirm.
  for (bool backKey : {false, true}) {
    // The second pass builds a new dialog on the same canvas and input manager, so an entry left
    // on the stack by the first would spoil its count.
    Popup_StageClear* clear = MakeClear();
    int closed = 0;
    clear->Show(Rewards(2), [&] { ++closed; });
    harness.Step(kFps);
    if (backKey)
      input->UpdateEscapeKey(false);
    else
      clear->OnClickConfirmBtn();
    EXPECT_FALSE(clear->isShown());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(input->StackCount(), 0);
    // Together with the second before the confirm this makes five seconds, well past the three of
    // the count-down. The further confirm on the closed dialog must not run the action again
    // either.
    harness.Step(kFps * 4);
    EXPECT_EQ(closed, 1) << (backKey ? "back key" : "button");
    clear->OnClickConfirmBtn();
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(StageFlowDialogTest, CellsShowEveryRewardByItsIconAndCountWithNoRawIds) {
  struct Case {
    int rewards;
    int rows;
  };
  // A row holds five cells and there is at least one row: 0 and 5 rewards give one, 7 give two and
  // 12 give three.
  for (const Case& c : {Case{0, 1}, Case{3, 1}, Case{5, 1}, Case{7, 2}, Case{12, 3}}) {
    Popup_StageClear* clear = MakeClear();
    const std::vector<InventoryItemInfo> rewards = Rewards(c.rewards);
    // No close action is passed, so the confirm that ends each case also covers closing without
    // one.
    clear->Show(rewards, nullptr);
    harness.Step(1);
    EXPECT_EQ(clear->shownCount(), c.rewards);
    int shown = 0;
    // The dialog may hold more cells than there are rewards; the surplus must be inactive. Each
    // active cell adds one to the sum.
    for (UI_RewardItem* cell : clear->rewardItems) shown += cell->gameObject()->activeSelf();
    EXPECT_EQ(shown, c.rewards) << c.rewards << " rewards";
    for (int i = 0; i < c.rewards; ++i) {
      UI_RewardItem* cell = clear->rewardItems[i];
      const auto item = static_cast<E_InventoryItem>(rewards[i].idx);
      EXPECT_EQ(cell->imgInner->sprite(), UI_ItemCell::IconOf(item)) << rewards[i].idx;
      EXPECT_EQ(cell->textCount->text(), BigNumber::GetBigIntegerStringForKorean(rewards[i].count));
      // No count made by Rewards contains its own id, as with 120 of item 903, so finding the id
      // here means it was written out raw.
      EXPECT_EQ(cell->textCount->text().find(std::to_string(rewards[i].idx)), std::string::npos);
    }
    // Rows beyond the first scroll inside the dialog rather than being dropped.
    const engine::GameObject* grid = clear->rewardItems[0]->gameObject()->parent();
    // The last row needs no gap beneath it, so the difference between row and cell height is taken
    // off once. If a row were 100 high and a cell 90, three rows would come to 300 - 10 = 290.
    EXPECT_FLOAT_EQ(grid->transform().sizeDelta().y,
                    Popup_StageClear::kRowHeight * c.rows -
                        (Popup_StageClear::kRowHeight - Popup_StageClear::kCellHeight));
    clear->OnClickConfirmBtn();
  }
}

TEST_F(StageFlowDialogTest, AnEmptyClearDialogStillShowsTheCountDownAndCloses) {
  Popup_StageClear* clear = MakeClear();
  int closed = 0;
  // No frame is stepped before the checks, so Show itself has to set the text and the number of
  // cells.
  clear->Show({}, [&] { ++closed; });
  EXPECT_EQ(clear->shownCount(), 0);
  EXPECT_EQ(clear->textDescription->text(), FrameText::Get(9001, {"3"}));
  input->UpdateEscapeKey(false);
  EXPECT_FALSE(clear->isShown());
  EXPECT_EQ(closed, 1);
}

TEST_F(StageFlowDialogTest, TheFailureDialogShowsTheSecondsLeft) {
  auto* fail = ScreenBuilder::Make<Popup_StageFail>(canvas, "Popup_StageFail");
  for (int second : {3, 2, 1}) {
    fail->SetSecond(second);
    EXPECT_EQ(fail->text->text(), FrameText::Get(9002, {std::to_string(second)}));
    // The comparison above would also hold if the text had no place for the number, since both
    // sides come from the same lookup. This proves that the second is really shown.
    EXPECT_NE(fail->text->text().find(std::to_string(second)), std::string::npos);
  }
}

// Adds a whole stage field to the dialog fixture, so the dialogs are opened and closed by a
// running battle. The tests change the boss first and then call MakeField, so the change is in
// place before the field's battle starts.
class StageFieldDialogTest : public StageFlowDialogTest {
 protected:
  StageBattleField* MakeField() {
    battle.Uninstall();
    if (!Navigations::Instance()) Navigations::Create();
    StageBattleField* field = ScreenBuilder::Make<StageBattleField>(canvas, "StageBattleField");
    // An EXPECT is used because the ASSERT macros return without a value, which a function
    // returning a pointer cannot do.
    EXPECT_TRUE(harness.StepUntil([&] { return field->webtoon->isShowing(); }, 5 * kFps));
    field->webtoon->OnClickSkip();
    // The tests just wait for the boss fight, so it has to follow the camp's fall without a click.
    field->battle().SetAutoBoss(true);
    return field;
  }
};

TEST_F(StageFieldDialogTest, AFirstClearShowsTheGrantedRewardsAndConfirmingMovesOnOnce) {
  MakeBossHarmless();
  StageBattleField* field = MakeField();
  StageBattle& b = field->battle();
  ASSERT_TRUE(harness.StepUntil([&] { return b.isBossClear; }, 240 * kFps));
  // Read after the boss is beaten but before the dialog opens. The grant falls between the two, so
  // the later difference is the grant alone.
  const BigInteger dia = Currency(101);
  ASSERT_TRUE(harness.StepUntil([&] { return b.isClearDialogOpen; }, 3 * kFps));
  harness.Step(1);
  ASSERT_TRUE(field->stageClear->isShown());
  // This refers to the battle's own list and is read while the dialog is open. The sum below is a
  // copy, so it still serves for the check after the confirm.
  const std::vector<InventoryItemInfo>& rewards = b.clearDialogRewards;
  ASSERT_FALSE(rewards.empty());
  EXPECT_EQ(field->stageClear->shownCount(), static_cast<int>(rewards.size()));
  EXPECT_EQ(field->stageClear->textStageNum->text(), "1-1");
  BigInteger granted(0);
  for (size_t i = 0; i < rewards.size(); ++i) {
    EXPECT_EQ(field->stageClear->rewardItems[i]->imgInner->sprite(),
              UI_ItemCell::IconOf(static_cast<E_InventoryItem>(rewards[i].idx)));
    // Summed because the same item may stand in the list more than once.
    if (rewards[i].idx == 101) granted = granted + rewards[i].count;
  }
  // Already in the record while the dialog shows, and only once.
  EXPECT_GT(granted, BigInteger(0));
  EXPECT_EQ(Currency(101), dia + granted);
  std::vector<std::string> logs;
  // The comma after the 1 belongs to the search, otherwise types such as 10 or 12 would match too.
  for (const std::string& log : RecordedCalls::Instance().Details("LogDiaData"))
    if (log.find("\"type_id\":1,") != std::string::npos) logs.push_back(log);
  ASSERT_EQ(logs.size(), 1u);
  // The closing quote makes the whole number count: a grant of 50 does not match a logged 500.
  EXPECT_NE(logs[0].find("\"count\":\"" + granted.ToString() + "\""), std::string::npos);

  // The picture of the dialog over the field and the frame, left in the build folder.
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720, error);
  ASSERT_TRUE(renderer) << error;
  engine::DrawPass::DrawFrame(*renderer);
  std::string path = KINGDOMS_BATTLE_SCREENSHOT_PNG;
  path.replace(path.size() - 4, 4, "-clear.png");
  EXPECT_TRUE(renderer->SaveScreenshot(path, error)) << error;

  // One second leaves the count-down unfinished, so it is the click that closes the dialog.
  harness.Step(kFps);
  field->stageClear->OnClickConfirmBtn();
  EXPECT_FALSE(b.isClearDialogOpen);
  EXPECT_EQ(input->StackCount(), 0);
  ASSERT_TRUE(harness.StepUntil([&] { return b.stageIdx() == 2; }, 2 * kFps));
  // Four more seconds outlast the count-down that was cut short. Had it confirmed a second time,
  // the stage or the balance would have moved on again.
  harness.Step(4 * kFps);
  EXPECT_EQ(b.stageIdx(), 2);
  EXPECT_FALSE(field->stageClear->isShown());
  EXPECT_EQ(Currency(101), dia + granted);
}

TEST_F(StageFieldDialogTest, TheBattlesOwnCountDownClosingTheDialogLeavesNoBackKeyEntry) {
  MakeBossHarmless();
  StageBattleField* field = MakeField();
  StageBattle& b = field->battle();
  ASSERT_TRUE(harness.StepUntil([&] { return b.isClearDialogOpen; }, 240 * kFps));
  // The dialog shows the battle's seconds as the battle counts them.
  std::vector<std::string> seconds;
  // The condition also does the recording: a line is kept when it differs from the last one, so
  // each second appears once however many frames it stays up. The limit of four seconds leaves one
  // to spare over the three counted.
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        const std::string& line = field->stageClear->textDescription->text();
        if (field->stageClear->isShown() && (seconds.empty() || seconds.back() != line))
          seconds.push_back(line);
        return !b.isClearDialogOpen;
      },
      4 * kFps));
  EXPECT_EQ(seconds, (std::vector<std::string>{FrameText::Get(9001, {"3"}),
                                               FrameText::Get(9001, {"2"}),
                                               FrameText::Get(9001, {"1"})}));
  // The battle closes its side first; the field gets a frame to follow before its dialog is
  // checked.
  harness.Step(1);
  EXPECT_FALSE(field->stageClear->isShown());
  // Nobody pressed confirm or the back key here, yet the entry made on showing must still come
  // off, or a later back key would meet a closed dialog.
  EXPECT_EQ(input->StackCount(), 0);
  ASSERT_TRUE(harness.StepUntil([&] { return b.stageIdx() == 2; }, 2 * kFps));
}

TEST_F(StageFieldDialogTest, ALostFightShowsTheFailureCountDownAndHidesIt) {
  MakeBossDeadly();
  StageBattleField* field = MakeField();
  StageBattle& b = field->battle();
  ASSERT_TRUE(harness.StepUntil([&] { return b.isFailDialogOpen; }, 300 * kFps));
  harness.Step(1);
  ASSERT_TRUE(field->popupStageFail->gameObject()->activeSelf());
  EXPECT_EQ(field->popupStageFail->text->text(), FrameText::Get(9002, {"3"}));
  // The number changes in the battle first, and the step after this lets the field write it. Two
  // seconds are allowed for a change that takes about one.
  ASSERT_TRUE(harness.StepUntil([&] { return b.failSecondsLeft == 2; }, 2 * kFps));
  harness.Step(1);
  EXPECT_EQ(field->popupStageFail->text->text(), FrameText::Get(9002, {"2"}));
  ASSERT_TRUE(harness.StepUntil([&] { return !b.isFailDialogOpen; }, 3 * kFps));
  harness.Step(1);
  EXPECT_FALSE(field->popupStageFail->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(StageFieldDialogTest, TheStageLineTheLeftButtonAndTheBossLockFollowTheFight) {
  MakeBossEndless();
  StageBattleField* field = MakeField();
  StageBattle& b = field->battle();
  harness.Step(2);
  // Stage mode: the chapter's name line, the stage button, the boss button locked.
  EXPECT_EQ(field->textStage->text(), StageBattleField::StageTitle(1, 1));
  EXPECT_NE(field->textStage->text().find(" 1"), std::string::npos);
  EXPECT_EQ(field->stageSelectBtn->textLeftBtn->text(), FrameText::Get(9007));
  EXPECT_FALSE(field->stageSelectBtn->isBoss());
  EXPECT_FALSE(field->btnBoss->activeSelf());
  EXPECT_TRUE(field->goLockedBossIcon->activeSelf());
  EXPECT_FALSE(field->goLock->activeSelf());  // the feature is unlocked, only the camp stands
  EXPECT_TRUE(field->goProgressFilled->activeSelf());

  // The boss fight follows by itself here, so the unlocked button is checked one frame after the
  // camp falls, before the field turns to boss mode.
  ASSERT_TRUE(harness.StepUntil([&] { return b.isCampClear; }, 240 * kFps));
  harness.Step(1);
  EXPECT_TRUE(field->btnBoss->activeSelf());
  EXPECT_FALSE(field->goLockedBossIcon->activeSelf());

  // Boss mode: the stage line gives way to the boss panel and the left button retreats.
  ASSERT_TRUE(harness.StepUntil([&] { return b.isBoss && b.isGaming; }, 60 * kFps));
  harness.Step(kFps);
  EXPECT_EQ(field->textStage->text(), "");
  EXPECT_FALSE(field->goProgressFilled->activeSelf());
  EXPECT_TRUE(field->goBossHp->activeSelf());
  EXPECT_TRUE(field->stageSelectBtn->isBoss());
  EXPECT_EQ(field->stageSelectBtn->textLeftBtn->text(), FrameText::Get(9015));
  // The same button that selects stages in stage mode gives up the boss fight here. The failure is
  // counted within the click, so it is read without a frame between.
  field->stageSelectBtn->OnClick();
  EXPECT_EQ(b.report.failures, 1);
  // A retreat shows the failure dialog at once.
  harness.Step(1);
  EXPECT_TRUE(field->popupStageFail->gameObject()->activeSelf());

  // Six seconds cover the three of the failure count-down and the way back to the waves.
  ASSERT_TRUE(harness.StepUntil([&] { return !b.isBoss && b.isGaming; }, 6 * kFps));
  harness.Step(1);
  EXPECT_EQ(field->textStage->text(), StageBattleField::StageTitle(1, 1));
  EXPECT_TRUE(field->goProgressFilled->activeSelf());
  EXPECT_FALSE(field->stageSelectBtn->isBoss());
  EXPECT_EQ(field->stageSelectBtn->textLeftBtn->text(), FrameText::Get(9007));
}

TEST_F(StageFieldDialogTest, AStageLineIsTheChapterNameAndSubNameThenTheStage) {
  auto* table = TableDataManager::Instance();
  // The expected line is put together from each table row. A sub name index of 0 means there is
  // none, and then no second blank may appear: a row with only the name Forest gives "Forest 3".
  for (const auto& row : DatabaseStage::ChapterData::ChapterDataList) {
    std::string expected = table->GetLocalString(row->name_string_idx);
    if (row->name_sub_string_idx != 0)
      expected += " " + table->GetLocalString(row->name_sub_string_idx);
    EXPECT_EQ(StageBattleField::StageTitle(row->idx, 3), expected + " 3") << row->idx;
  }
  // A chapter the tables do not hold still names its stage.
  EXPECT_EQ(StageBattleField::StageTitle(999, 4), "999-4");
}

}  // namespace
