// The drop ticker: the newest line pops in at the bottom, older ones slide
// up, shrink and fade, every line leaves by itself, and a sixth drop reuses
// the cell the oldest line just freed.

#include <set>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameTest.h"
#include "frame/UI_LeftRewardItem.h"
#include "frame/UI_LeftRewardPanel.h"
#include "ui/ScreenBuilder.h"

namespace {

// Builds a fresh panel on its own canvas for each test and reads its cells directly. A line's
// index in items says which cell holds it, while order says where it shows, with 0 at the bottom.
// Free cells are taken from the back, so the first drop lands in items[4] and the second in
// items[3].
class DropTickerTest : public test::FrameTest {
 protected:
  void SetUp() override {
    test::FrameTest::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the panel
    // would be built with no stage under it.
    if (IsSkipped()) return;
    engine::GameObject* canvas = ScreenBuilder::CreateCanvas("Battle");
    panel = ScreenBuilder::Make<UI_LeftRewardPanel>(canvas, "UI_LeftRewardPanel");
  }
  InventoryItemInfo Gold(int n = 10) { return {102, BigInteger(n)}; }
  int Active() {
    int n = 0;
    for (UI_LeftRewardItem* item : panel->items) n += item->isActive ? 1 : 0;
    return n;
  }
  UI_LeftRewardPanel* panel = nullptr;
};

TEST_F(DropTickerTest, ALinePopsInAtTheBottomAndLeavesAfterAboutTwoSeconds) {
  panel->SetNewReward(Gold());
  UI_LeftRewardItem* line = panel->items.back();  // the last free cell
  ASSERT_TRUE(line->isActive);
  EXPECT_TRUE(line->go->activeSelf());
  // Checked before any frame runs: the new line is placed at the bottom at once and starts at a
  // fifth of its size, and the frames that follow only grow it.
  EXPECT_FLOAT_EQ(line->rt->anchoredPosition().y, -28.5f);
  EXPECT_FLOAT_EQ(line->rt->localScale().x, 0.2f);
  harness.Step(7);
  EXPECT_FLOAT_EQ(line->rt->localScale().x, 1.0f);
  // 7 + 120 = 127 frames at 60 a second.
  harness.Step(120);  // 2.1 s: fading
  EXPECT_TRUE(line->isActive);
  EXPECT_LT(line->canvasGroup->alpha(), 1.0f);
  harness.Step(20);  // 2.45 s
  EXPECT_FALSE(line->isActive);
  EXPECT_FALSE(line->go->activeSelf());
}

TEST_F(DropTickerTest, AnOlderLineSlidesUpAndKeepsFullOpacity) {
  panel->SetNewReward(Gold(1));
  UI_LeftRewardItem* first = panel->items[4];
  harness.Step(30);
  panel->SetNewReward(Gold(2));
  UI_LeftRewardItem* second = panel->items[3];
  EXPECT_EQ(first->order, 1);
  EXPECT_EQ(second->order, 0);
  // The order changes within SetNewReward, but the slide needs frames, so the older line is still
  // at the bottom here.
  EXPECT_FLOAT_EQ(first->rt->anchoredPosition().y, -28.5f);
  harness.Step(13);
  EXPECT_NEAR(first->rt->anchoredPosition().y, 59.2f, 0.01f);
  EXPECT_FLOAT_EQ(first->rt->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(first->canvasGroup->alpha(), 1.0f);
}

TEST_F(DropTickerTest, OrdersShrinkAndFadeByTheTable) {
  struct Case {
    int order;
    float scale, alpha, y;
  };
  // Order 7 lies outside the table and falls back to full size, full opacity and y 0.
  for (Case c : {Case{0, 1.0f, 1.0f, -28.5f}, Case{1, 1.0f, 1.0f, 59.2f},
                 Case{2, 0.8f, 0.7f, 137.0f}, Case{3, 0.7f, 0.6f, 200.4f},
                 Case{4, 0.6f, 0.5f, 259.2f}, Case{5, 0.3f, 0.5f, 290.0f},
                 Case{7, 1.0f, 1.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(UI_LeftRewardItem::GetScale(c.order).x, c.scale) << c.order;
    EXPECT_FLOAT_EQ(UI_LeftRewardItem::GetAlpha(c.order), c.alpha) << c.order;
    EXPECT_FLOAT_EQ(UI_LeftRewardItem::GetPos(c.order).y, c.y) << c.order;
  }
  panel->SetNewReward(Gold());
  panel->SetNewReward(Gold());
  panel->SetNewReward(Gold());
  UI_LeftRewardItem* oldest = panel->items[4];
  EXPECT_EQ(oldest->order, 2);
  // Three drops in one frame take the oldest line through orders 0, 1 and 2. Its opacity jumps to
  // the new value at once, while its size needs the frames stepped below.
  EXPECT_FLOAT_EQ(oldest->canvasGroup->alpha(), 0.7f);
  harness.Step(13);
  EXPECT_NEAR(oldest->rt->localScale().x, 0.8f, 0.001f);
}

// A sixth drop used to overwrite a line still showing (and log an error)
// instead of taking the cell its oldest line had just left.
TEST_F(DropTickerTest, ASixthDropReusesTheCellTheOldestLineFreed) {
  for (int i = 1; i <= 5; ++i) panel->SetNewReward(Gold(i));
  EXPECT_EQ(Active(), 5);
  std::set<int> orders;
  for (UI_LeftRewardItem* item : panel->items) orders.insert(item->order);
  // Drops 1 to 5 sit in items[4] down to items[0] with orders 4 down to 0, so no two lines share a
  // place.
  EXPECT_EQ(orders, (std::set<int>{0, 1, 2, 3, 4}));
  UI_LeftRewardItem* oldest = panel->items[4];
  UI_LeftRewardItem* second = panel->items[3];
  harness.ClearLog();
  panel->SetNewReward(Gold(6));
  EXPECT_EQ(Active(), 5);
  // The cell that held "+ 1" at order 4 now shows the sixth drop at order 0, and drop 2 moves from
  // order 3 to 4 as the new oldest.
  EXPECT_EQ(oldest->order, 0);
  EXPECT_EQ(oldest->textCount->text(), "+ 6");
  EXPECT_EQ(second->order, 4);
  EXPECT_EQ(second->textCount->text(), "+ 2");
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
}

TEST_F(DropTickerTest, TextAndIconSizeFollowTheItem) {
  panel->SetNewReward(Gold(12345));
  UI_LeftRewardItem* line = panel->items[4];
  // 12345 is 1 times 10000 plus 2345, with the letter standing between the two groups.
  EXPECT_EQ(line->textCount->text(), "+ 1A2345");
  EXPECT_FLOAT_EQ(line->imgIcon->transform().sizeDelta().x, 85);
  panel->SetNewReward({201, BigInteger(1)});
  EXPECT_FLOAT_EQ(panel->items[3]->imgIcon->transform().sizeDelta().x, 55);
}

TEST_F(DropTickerTest, ALineSetAgainStaysItsFullTimeFromThen) {
  panel->SetNewReward(Gold());
  UI_LeftRewardItem* line = panel->items[4];
  harness.Step(100);
  line->Set(Gold(3));
  // 200 frames are about 3.3 s, by which time a line set only once would be gone. Counted from the
  // second Set it is about 1.7 s, before the fade begins.
  harness.Step(100);
  EXPECT_TRUE(line->isActive);
  EXPECT_FLOAT_EQ(line->canvasGroup->alpha(), 1.0f);
}

}  // namespace
