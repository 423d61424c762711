/*
 * Plays the two parts of a chapter's opening, the title and the comic, on a bare canvas and checks
 * when each one closes. Each Show takes a close action that the tests count, because it must run
 * exactly once. Time passes only through Wait, so the checks between waits see the state at a
 * known moment.
 */
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/views/stage/Popup_ChapterTitle.h"
#include "battle/views/stage/Popup_Webtoon.h"
#include "data/DatabaseStage/ChapterData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "ui/ScreenBuilder.h"

namespace {

class ChapterOpeningTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    canvas = ScreenBuilder::CreateCanvas("StageCanvas", 0);
  }
  // Steps the engine for a number of game seconds.
  void Wait(float seconds) { harness.Step(static_cast<int>(seconds * 60 + 0.5f)); }
  // Hands out the table's own row, not a copy, so a test can change a chapter before showing it.
  std::shared_ptr<DatabaseStage::ChapterData> Chapter(int idx) {
    return TableDataManager::Instance()->GetChapter(idx);
  }
  engine::GameObject* canvas = nullptr;
};

// The waits add up to 0.9, 1.1 and 1.6 seconds, on either side of the close at 1 and the hide at
// 1.5.
TEST_F(ChapterOpeningTest, TheTitleNamesTheChapterClosesAfterOneSecondAndHidesHalfASecondLater) {
  auto* title = ScreenBuilder::Make<Popup_ChapterTitle>(canvas, "Popup_ChapterTitle");
  int closed = 0;
  title->Show(1, [&] { ++closed; });
  EXPECT_EQ(title->textChapterNum->text(), TableDataManager::Instance()->GetLocalString(9003, "1"));
  Wait(0.9f);
  EXPECT_EQ(closed, 0);
  Wait(0.2f);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(title->gameObject()->activeSelf());
  Wait(0.5f);
  EXPECT_FALSE(title->gameObject()->activeSelf());
  EXPECT_EQ(closed, 1);
}

TEST_F(ChapterOpeningTest, TheComicTurnsOnePagePerAcceptedTapAndAlternatesItsImages) {
  ASSERT_EQ(Chapter(1)->start_webtoon.size(), 3u);
  auto* comic = ScreenBuilder::Make<Popup_Webtoon>(canvas, "Popup_Webtoon");
  int closed = 0;
  comic->Show(1, true, [&] { ++closed; });
  Wait(1.05f);  // the cover, then page 0
  EXPECT_EQ(comic->nowPage, 0);
  EXPECT_EQ(comic->lastTrigger, "ShowFirst");
  comic->OnClickPage();  // before 2 s from the start: ignored
  EXPECT_EQ(comic->nowPage, 0);
  Wait(1.0f);
  comic->OnClickPage();
  EXPECT_EQ(comic->nowPage, 1);
  EXPECT_EQ(comic->lastTrigger, "Show0");
  Wait(0.5f);
  comic->OnClickPage();  // closer than a second to the last: ignored
  EXPECT_EQ(comic->nowPage, 1);
  // This makes 1.1 seconds since the accepted tap but only 0.6 since the ignored one, so an
  // ignored tap must not restart the wait.
  Wait(0.6f);
  comic->OnClickPage();
  EXPECT_EQ(comic->nowPage, 2);
  EXPECT_EQ(comic->lastTrigger, "Show1");
  Wait(1.1f);
  comic->OnClickPage();  // the last page: a cover, then closed
  EXPECT_EQ(closed, 0);
  Wait(1.1f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(comic->isShowing());
}

TEST_F(ChapterOpeningTest, SkippingOnTheFirstPageClosesAtOnceAndRunsTheCloseActionOnce) {
  auto* comic = ScreenBuilder::Make<Popup_Webtoon>(canvas, "Popup_Webtoon");
  int closed = 0;
  comic->Show(1, true, [&] { ++closed; });
  Wait(1.05f);
  comic->OnClickSkip();
  // Closing again after the skip must not run the action a second time.
  comic->Close();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(comic->isShowing());
}

TEST_F(ChapterOpeningTest, AChapterWithoutPagesGoesStraightOn) {
  Chapter(2)->start_webtoon.clear();
  auto* comic = ScreenBuilder::Make<Popup_Webtoon>(canvas, "Popup_Webtoon");
  int closed = 0;
  comic->Show(2, true, [&] { ++closed; });
  // No step has run since Show, so the action must be called inside Show itself.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(comic->isShowing());
}

}  // namespace
