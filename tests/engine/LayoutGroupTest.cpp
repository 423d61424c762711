/*
 * Checks the rectangles that the horizontal, vertical and grid layout groups give to their
 * children. Each test builds a canvas with one box, adds a layout to the box, creates the children
 * and then runs the layout, either through SetLayout or by stepping a frame. Expected values are
 * world rectangles given as x, y, width and height with y growing upward, so a child hung from the
 * top has y = top - height.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::TextAnchor;
using engine::Vec2;

class LayoutGroupTest : public ::testing::Test {
 protected:
  // A 400 x 200 box at the centre of a pixel-sized canvas, so rectangles
  // read in screen pixels: the box spans x 440..840, y 260..460.
  GameObject* Box() {
    GameObject* root = GameObject::Create("Canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetScaleMode(engine::Canvas::ScaleMode::ConstantPixelSize);
    GameObject* box = GameObject::Create("Box", root);
    box->transform().SetSizeDelta({400, 200});
    return box;
  }
  GameObject* Child(GameObject* box, Vec2 size) {
    GameObject* child = GameObject::Create("Child", box);
    child->transform().SetSizeDelta(size);
    return child;
  }

  // The box offsets start from the screen centre, (640, 360): half of 400 x 200 to each side gives
  // 440..840 and 260..460. Another screen size would shift every expected rectangle.
  void SetUp() override { engine::Screen::SetSize(1280, 720); }
  test::Harness harness;
};

TEST_F(LayoutGroupTest, HorizontalLinesChildrenUpWithSpacingAndPadding) {
  GameObject* box = Box();
  auto* layout = box->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(10);
  layout->SetPadding({20, 0, 5, 0});
  GameObject* a = Child(box, {50, 40});
  GameObject* b = Child(box, {80, 60});
  GameObject* hidden = Child(box, {999, 999});
  hidden->SetActive(false);
  layout->SetLayout();
  // Left padding 20 puts the first child at 440 + 20 = 460, and the next starts at 460 + 50 + 10 =
  // 520. Top padding 5 lowers both top edges to 455.
  EXPECT_EQ(a->transform().worldRect(), (Rect{460, 460 - 5 - 40, 50, 40}));
  EXPECT_EQ(b->transform().worldRect(), (Rect{520, 460 - 5 - 60, 80, 60}));
}

TEST_F(LayoutGroupTest, HorizontalAlignsTheRow) {
  GameObject* box = Box();
  auto* layout = box->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetChildAlignment(TextAnchor::MiddleCenter);
  layout->SetSpacing(20);
  GameObject* a = Child(box, {100, 50});
  GameObject* b = Child(box, {100, 100});
  layout->SetLayout();
  // Row of 220 centred in 400: starts 90 in; each child centred vertically.
  EXPECT_EQ(a->transform().worldRect(), (Rect{530, 335, 100, 50}));
  // The second child starts after the first and the gap, 530 + 100 + 20 = 650, and sits at 260 +
  // (200 - 100) / 2 = 310.
  EXPECT_EQ(b->transform().worldRect(), (Rect{650, 310, 100, 100}));
}

TEST_F(LayoutGroupTest, VerticalStacksFromTheTopAndRunsEachFrame) {
  GameObject* box = Box();
  auto* layout = box->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetSpacing(5);
  layout->SetChildAlignment(TextAnchor::UpperRight);
  GameObject* a = Child(box, {100, 30});
  GameObject* b = Child(box, {50, 30});
  // No SetLayout call here: the frame itself has to run the layout.
  harness.Step();
  // Right alignment works per child: 840 - 100 = 740 and 840 - 50 = 790. Downward, 460 - 30 = 430,
  // then 430 - 5 - 30 = 395.
  EXPECT_EQ(a->transform().worldRect(), (Rect{740, 430, 100, 30}));
  EXPECT_EQ(b->transform().worldRect(), (Rect{790, 395, 50, 30}));
  // A child's pivot does not move where the layout puts its rectangle.
  b->transform().SetPivot({0, 0});
  harness.Step();
  EXPECT_EQ(b->transform().worldRect(), (Rect{790, 395, 50, 30}));
}

TEST_F(LayoutGroupTest, GridFillsRowsOfCells) {
  GameObject* box = Box();
  auto* grid = box->AddComponent<engine::GridLayoutGroup>();
  grid->SetCellSize({90, 50});
  grid->SetSpacing({10, 10});
  std::vector<GameObject*> cells;
  // The children's own 1 x 1 size must not show in the results, as the grid gives each the cell
  // size.
  for (int i = 0; i < 6; ++i) cells.push_back(Child(box, {1, 1}));
  grid->SetLayout();
  EXPECT_EQ(grid->ColumnCount(6), 4);  // (400 + 10) / 100
  EXPECT_EQ(cells[0]->transform().worldRect(), (Rect{440, 410, 90, 50}));
  EXPECT_EQ(cells[3]->transform().worldRect(), (Rect{740, 410, 90, 50}));
  // Four columns make index 4 the start of the second row, at 410 - 50 - 10 = 350.
  EXPECT_EQ(cells[4]->transform().worldRect(), (Rect{440, 350, 90, 50}));

  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(2);
  grid->SetChildAlignment(TextAnchor::UpperCenter);
  grid->SetLayout();
  // Two columns of 190 centred in 400.
  EXPECT_EQ(cells[1]->transform().worldRect(), (Rect{645, 410, 90, 50}));
  // The columns start at 440 + (400 - 190) / 2 = 545 and 645. Index 5 is in the third row, two
  // steps of 60 below 410.
  EXPECT_EQ(cells[5]->transform().worldRect(), (Rect{645, 290, 90, 50}));

  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
  grid->SetConstraintCount(4);
  // Six children in four rows need 6 / 4 rounded up, so 2 columns.
  EXPECT_EQ(grid->ColumnCount(6), 2);
}

}  // namespace
