// The reward popup: cells in centred rows of five (scrolled past two), titles,
// cards, and its close action that runs once.

#include <cmath>
#include <string>
#include <vector>

#include "data/DatabaseCard/CardData.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/FrameTest.h"
#include "frame/Popup_Reward.h"
#include "support/RecordedCalls.h"
#include "ui/UI_CardFace.h"
#include "ui/UI_RewardItem.h"

namespace {

// Shows rewards in the manager's one reward popup and reads back its cells, title and input stack.
// The cells stay in the popup's items list between showings and are switched on or off, so the
// tests count active cells and not the length of the list. Some tests fill a single cell directly,
// without opening the popup. Closing runs the action held in onClose, which belongs to one
// showing.
class RewardPopupTest : public test::FrameTest {
 protected:
  void SetUp() override {
    test::FrameTest::SetUp();
    // A skip raised in the base set-up only leaves that function, so this one must stop by itself
    // before it asks for a popup that may have no manager behind it.
    if (IsSkipped()) return;
    reward = PopupManager::reward();
  }
  // The n entries are all the same item, and each still gets a cell of its own.
  std::vector<InventoryItemInfo> Gold(int n) {
    return std::vector<InventoryItemInfo>(n, InventoryItemInfo(102, BigInteger(10)));
  }
  int ShownCells() {
    int n = 0;
    for (UI_RewardItem* cell : reward->items) n += cell->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  engine::Vec2 At(int i) { return reward->items[i]->transform().anchoredPosition(); }

  Popup_Reward* reward = nullptr;
};

TEST_F(RewardPopupTest, CellsFormOneOrTwoCentredRows) {
  struct Case {
    int count, cell;
    float x, y;
  };
  // Columns are 190 apart around x 0, so the first of three is at -190. One row sits at y 25, and
  // two sit at 125 and -75, still centred on 25. With seven items the second row holds two, at -95
  // and 95; with six it holds one, at 0.
  const Case cases[] = {
      {3, 0, -190, 25}, {3, 1, 0, 25},    {3, 2, 190, 25},   {1, 0, 0, 25},
      {5, 4, 380, 25},  {7, 0, -380, 125}, {7, 4, 380, 125}, {7, 5, -95, -75},
      {7, 6, 95, -75},  {10, 9, 380, -75}, {6, 5, 0, -75},
  };
  for (const Case& c : cases) {
    engine::Vec2 p = Popup_Reward::CellPosition(c.cell, c.count);
    EXPECT_FLOAT_EQ(p.x, c.x) << c.count << " items, cell " << c.cell;
    EXPECT_FLOAT_EQ(p.y, c.y) << c.count << " items, cell " << c.cell;
  }
  reward->Show(Gold(3), "");
  EXPECT_EQ(ShownCells(), 3);
  EXPECT_FLOAT_EQ(At(0).x, -190);
  EXPECT_FLOAT_EQ(At(2).x, 190);
}

TEST_F(RewardPopupTest, EveryItemOfABigRewardIsShownInScrolledRowsOfFive) {
  std::vector<InventoryItemInfo> many;
  // Each amount differs, so the texts checked below also prove that item i went to cell i.
  for (int i = 0; i < 25; ++i) many.emplace_back(102, BigInteger(i + 1));
  reward->Show(many, "많다");
  ASSERT_EQ(ShownCells(), 25);
  // Rows of five 200 apart from the top of rows tall enough for all five.
  EXPECT_FLOAT_EQ(Popup_Reward::RowsHeight(25), 1040);
  EXPECT_FLOAT_EQ(At(0).x, -380);
  // Five rows 200 apart, centred on 25, run from 425 down to -375.
  EXPECT_FLOAT_EQ(At(0).y, 425);
  EXPECT_FLOAT_EQ(At(24).x, 380);
  EXPECT_FLOAT_EQ(At(24).y, -375);
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(reward->items[i]->textCount->text(), std::to_string(i + 1)) << "cell " << i;
    // No cell may reach past the rows' edge, taking 95 beyond its centre. The top row just fits:
    // 425 + 95 is 520, half of 1040.
    EXPECT_LE(std::abs(At(i).y) + 95, 1040 / 2.0f) << "cell " << i << " leaves its rows";
  }
  // A short last row is centred.
  reward->Show(Gold(12), "");
  // Going from 25 items to 12 must hide the 13 cells left over from the bigger reward.
  EXPECT_EQ(ShownCells(), 12);
  EXPECT_FLOAT_EQ(At(10).x, -95);
  EXPECT_FLOAT_EQ(At(11).x, 95);
  reward->Show(Gold(2), "");
  EXPECT_EQ(ShownCells(), 2);
  // The height goes back to the plain area once the rows fit again, so a small reward doesn't
  // inherit the scrolled size.
  EXPECT_FLOAT_EQ(Popup_Reward::RowsHeight(2), Popup_Reward::kAreaHeight);
}

TEST_F(RewardPopupTest, BigCompoundResultsShowEveryCard) {
  std::vector<int> cards;
  for (int i = 1; i <= 13; ++i) cards.push_back(i);
  reward->ShowCompound(cards);
  EXPECT_EQ(ShownCells(), 13);
  // The last cell is checked because thirteen cards go past the ten that two rows can hold.
  EXPECT_TRUE(reward->items[12]->card->gameObject()->activeSelf());
}

TEST_F(RewardPopupTest, AnEmptyTitleKeepsThePreviousOne) {
  reward->Show(InventoryItemInfo(101, BigInteger(5)), "첫 보상");
  reward->OnClickCloseBtn();
  reward->Show(InventoryItemInfo(101, BigInteger(5)), "");
  EXPECT_EQ(reward->textTitle->text(), "첫 보상");
}

TEST_F(RewardPopupTest, ShowingPushesTheCloseAndRefreshesTheTopBar) {
  // The recorder is shared by the whole program, so earlier refreshes are dropped before counting.
  RecordedCalls::Instance().Clear();
  reward->Show(Gold(2), "보상");
  EXPECT_TRUE(reward->isShown());
  EXPECT_EQ(input->StackCount(), 1);
  EXPECT_EQ(RecordedCalls::Instance().Count("RefreshTopBar"), 1);
  // The back key must run the close that showing pushed, which also takes the entry off the stack.
  PressBack();
  EXPECT_FALSE(reward->isShown());
  EXPECT_FALSE(input->HasStack());
}

TEST_F(RewardPopupTest, TheCloseActionRunsAtTheFirstCloseOnly) {
  int runs = 0;
  reward->Show(Gold(1), "");
  reward->onClose = [&] { ++runs; };
  reward->OnClickCloseBtn();
  // No action is set for this second showing. If the first close had kept the old one, it would
  // run again and the count would be 2.
  reward->Show(Gold(1), "");
  reward->OnClickCloseBtn();
  EXPECT_EQ(runs, 1);
}

TEST_F(RewardPopupTest, TheNextRewardMayBeShownFromTheCloseAction) {
  reward->Show(Gold(1), "");
  // The action runs inside the close, so the popup must already be hidden and off the stack by
  // then. Hiding it afterwards would take the new reward away too, and a late pop would remove the
  // new entry.
  reward->onClose = [this] { reward->Show(Gold(4), "다음"); };
  reward->OnClickCloseBtn();
  EXPECT_TRUE(reward->isShown());
  EXPECT_EQ(ShownCells(), 4);
  EXPECT_EQ(input->StackCount(), 1);
}

TEST_F(RewardPopupTest, CompoundShowsCardsUnderItsOwnTitleAndNothingForNone) {
  // An empty result must leave no stack entry, or the next press of the back key would be spent on
  // a popup nobody sees.
  reward->ShowCompound({});
  EXPECT_FALSE(reward->isShown());
  EXPECT_FALSE(input->HasStack());
  reward->ShowCompound({5, 6});
  EXPECT_TRUE(reward->isShown());
  EXPECT_EQ(reward->textTitle->text(), Text(Popup_Reward::kCompoundTitle));
  EXPECT_EQ(ShownCells(), 2);
  EXPECT_TRUE(reward->items[0]->card->gameObject()->activeSelf());
}

TEST_F(RewardPopupTest, ACardItemIsItsSmallCardWithItsName) {
  UI_RewardItem* cell = reward->items[0];
  // Item 1005 stands for card 5, and the card's name takes the place of the count.
  cell->SetData({1005, BigInteger(1)});
  EXPECT_TRUE(cell->card->gameObject()->activeSelf());
  EXPECT_EQ(cell->textCount->text(), Text(table->GetCard(5)->name_string_idx));
  EXPECT_FALSE(cell->textCount->text().empty());
}

TEST_F(RewardPopupTest, CountsReadInBigNumberTextWhereTheFlagsSay) {
  UI_RewardItem* cell = reward->items[0];
  cell->SetData({102, BigInteger(12345)});
  // The letter splits off the last four digits: 12345 is 1 times 10,000 and 2345, hence 1A2345. A
  // count below 10,000, such as the 7 further down, has no letter.
  EXPECT_EQ(cell->textCount->text(), "1A2345");
  EXPECT_TRUE(cell->textCount->gameObject()->activeSelf());
  EXPECT_FALSE(cell->textInnerCount->gameObject()->activeSelf());
  EXPECT_FALSE(cell->card->gameObject()->activeSelf());

  cell->isInnerCount = true;
  cell->SetData({102, BigInteger(7)});
  EXPECT_FALSE(cell->textCount->gameObject()->activeSelf());
  EXPECT_TRUE(cell->textInnerCount->gameObject()->activeSelf());
  EXPECT_EQ(cell->textInnerCount->text(), "7");

  // The inner flag is still set here, so this also shows that the empty flag wins over it.
  cell->isCountEmpty = true;
  cell->SetData({102, BigInteger(7)});
  EXPECT_FALSE(cell->textCount->gameObject()->activeSelf());
  EXPECT_FALSE(cell->textInnerCount->gameObject()->activeSelf());
}

TEST_F(RewardPopupTest, EquipmentGradesGoByFourRanks) {
  // Four ids share a grade: 201 to 204 give 1, 205 starts 2, and 220 is (220 - 201) / 4 + 1 = 5.
  // The count starts afresh at 301, so 317 is again 5. An id just before that start, 300, still
  // gives 1.
  const std::pair<int, int> cases[] = {{201, 1}, {204, 1}, {205, 2}, {220, 5},
                                       {301, 1}, {317, 5}, {300, 1}};
  for (auto [id, grade] : cases) EXPECT_EQ(UI_RewardItem::GetEquipmentGrade(id), grade) << id;
}

TEST_F(RewardPopupTest, AnAttendanceDayShowsTheNameTheCountAndTheCheck) {
  UI_RewardItem* cell = reward->items[0];
  cell->SetForAttendance({101, BigInteger(12345)}, true);
  // The two labels change roles here: the inner one carries the item's name and the outer one its
  // count.
  EXPECT_EQ(cell->textInnerCount->text(), table->GetInventoryName(E_InventoryItem(101)));
  EXPECT_EQ(cell->textCount->text(), "1A2345");
  EXPECT_TRUE(cell->goCheck->activeSelf());
  // The same cell is filled again, so the check mark from the earlier day has to be switched off
  // and not just left alone.
  cell->SetForAttendance({101, BigInteger(1)}, false);
  EXPECT_FALSE(cell->goCheck->activeSelf());
}

}  // namespace
