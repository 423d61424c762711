// The pooled scroll view: its grid by content width, and only five rows of
// tiles under the content at a time.

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "frame/FrameTest.h"
#include "frame/IPooledCard.h"
#include "frame/ScrollViewForPool.h"
#include "ui/ScreenBuilder.h"

namespace {

class Tile : public IPooledCard {
 public:
  Tile(engine::GameObject* slot, engine::Vec2 order) : slot_(slot), order_(order) {}
  engine::Vec2 orderVector() const override { return order_; }
  engine::Transform* rtSlot() const override { return &slot_->transform(); }
  void SetShown(bool shown) override { slot_->SetActive(shown); }
  bool shown() const { return slot_->activeSelf(); }

 private:
  engine::GameObject* slot_;
  engine::Vec2 order_;
};

class ScrollViewForPoolTest : public test::FrameTest {
 protected:
  // The width and the cards must be in place before SetValue, which comes last. The view gets
  // plain pointers while the fixture owns the tiles; each is allocated by itself, so the pointers
  // hold when the vector grows.
  void Make(float width, int rows) {
    engine::GameObject* canvas = ScreenBuilder::CreateCanvas("Troop");
    view = ScreenBuilder::Make<ScrollViewForPool>(canvas, "ScrollViewForPool");
    view->transform().SetSizeDelta({width, 600});
    for (int i = 0; i < rows * 5; ++i) {
      engine::GameObject* slot =
          engine::GameObject::Create("Slot" + std::to_string(i), view->tempParent->gameObject());
      slot->transform().MakeRect();
      tiles.push_back(std::make_unique<Tile>(slot, engine::Vec2{float(i % 5), float(i / 5)}));
      view->cards.push_back(tiles.back().get());
    }
    view->SetValue();
  }
  void ScrollTo(float y) {
    view->content()->SetAnchoredPosition({0, y});
    // The empty argument shows that the handler takes the offset from the content's position and
    // not from the event.
    view->OnScrollChange({});
  }
  int UnderContent() {
    int n = 0;
    for (auto& tile : tiles) n += tile->rtSlot()->parent() == view->content() ? 1 : 0;
    return n;
  }
  ScrollViewForPool* view = nullptr;
  std::vector<std::unique_ptr<Tile>> tiles;
};

TEST_F(ScrollViewForPoolTest, TheGridFollowsTheContentWidth) {
  Make(1000, 2);
  // Five columns share the width: 1000 / 5 is a step of 200, and the first centre is half a step
  // in. Column 2 of row 3 is then 100 + 2 * 200 = 500 across and -125 - 3 * 230 = -815 down.
  EXPECT_FLOAT_EQ(view->firstPos.x, 100);
  EXPECT_FLOAT_EQ(view->firstPos.y, -125);
  EXPECT_FLOAT_EQ(view->interval.x, 200);
  EXPECT_FLOAT_EQ(view->interval.y, -230);
  engine::Vec2 p = view->GetPos({2, 3});
  EXPECT_FLOAT_EQ(p.x, 500);
  EXPECT_FLOAT_EQ(p.y, -815);
}

TEST_F(ScrollViewForPoolTest, AWideContentUsesSixthSteps) {
  Make(1500, 2);
  // The step is 0.1666 of the width, not an exact sixth, so it is 249.9 and not 250. The first
  // column starts one full step in, which leaves a similar margin on the right.
  EXPECT_NEAR(view->firstPos.x, 249.9f, 0.001f);
  EXPECT_NEAR(view->interval.x, 249.9f, 0.001f);
}

TEST_F(ScrollViewForPoolTest, TheHeightCoversTheRowsAndTheFirstBand) {
  Make(1000, 2);
  view->SetHeight(9);
  // Nine rows of 230 make 2070, and 250 more gives 2320. The row count comes from the argument,
  // not from the two rows built here.
  EXPECT_FLOAT_EQ(view->content()->sizeDelta().y, 2320);
}

TEST_F(ScrollViewForPoolTest, RowNumbersComeFromTheScrollOffset) {
  Make(1000, 2);
  // 500 / 230 is about 2.17, cut down to 2. The sign makes no difference at this level; negative
  // offsets are turned away in the scroll handler instead.
  EXPECT_EQ(view->GetNowRowNum(500), 2);
  EXPECT_EQ(view->GetNowRowNum(-500), 2);
}

TEST_F(ScrollViewForPoolTest, OnlyFiveRowsHangUnderTheContent) {
  Make(1000, 10);
  view->ResetPosition();
  EXPECT_EQ(UnderContent(), 25);
  EXPECT_TRUE(tiles[24]->shown());
  EXPECT_FALSE(tiles[25]->shown());
  // A tile out of view goes back to the waiting parent and is not merely hidden, which keeps the
  // content down to 25 children.
  EXPECT_EQ(tiles[25]->rtSlot()->parent(), view->tempParent);

  ScrollTo(500);  // row 2: rows 2 to 6
  EXPECT_EQ(view->nowRow, 2);
  EXPECT_EQ(UnderContent(), 25);
  EXPECT_FALSE(tiles[9]->shown());
  EXPECT_TRUE(tiles[10]->shown());
  EXPECT_TRUE(tiles[34]->shown());
  EXPECT_FALSE(tiles[35]->shown());
  engine::Vec2 placed = tiles[32]->rtSlot()->anchoredPosition();  // column 2, row 6
  EXPECT_FLOAT_EQ(placed.x, 500);
  // A tile's place depends on its own row and not on the rows in view, so row 6 is at -1505
  // however the view got there.
  EXPECT_FLOAT_EQ(placed.y, -125 - 230 * 6);
}

TEST_F(ScrollViewForPoolTest, SmallAndNegativeOffsetsChangeNothingOrGoToTheTop) {
  Make(1000, 10);
  view->ResetPosition();
  ScrollTo(500);
  ScrollTo(-20);
  EXPECT_EQ(view->nowRow, 2);  // negative: nothing
  ScrollTo(30);
  // An offset of 30 is still within the first row's step, so the rows in view go back to the top.
  EXPECT_EQ(view->nowRow, 0);
}

TEST_F(ScrollViewForPoolTest, ScrollingWithinOneBandDoesNotRefresh) {
  Make(1000, 10);
  view->ResetPosition();
  ScrollTo(500);
  // A tile moved by hand inside the content keeps its place until a refresh.
  tiles[12]->rtSlot()->SetAnchoredPosition({1, 1});
  // Both 600 and 510 still give row 2, so no tile is placed again. At 800 the row is 3, and tile
  // 12, which is in row 2, drops out.
  ScrollTo(600);
  ScrollTo(510);
  EXPECT_FLOAT_EQ(tiles[12]->rtSlot()->anchoredPosition().x, 1);
  ScrollTo(800);  // row 3
  EXPECT_EQ(view->nowRow, 3);
  EXPECT_FALSE(tiles[12]->shown());
}

}  // namespace
