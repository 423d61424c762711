/*
 * Checks the portrait cell, first with a small picker written here and then inside the real picker
 * popup. A press on an unlocked cell hands its path to the picker, and the picker answers by
 * calling Select on its cells, so the mark moves through the picker. A locked cell answers a press
 * with a toast and tells the picker nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaScreensFixture.h"
#include "engine/GameObject.h"
#include "screens/growth/Popup_ChangeProfileImage.h"
#include "screens/meta/IProfileImagePicker.h"
#include "screens/meta/UI_ProfileImageBox.h"
#include "ui/ScreenBuilder.h"

namespace test {
namespace {

// The picker's part: remembers the choice and marks the cells.
class Picker : public IProfileImagePicker {
 public:
  std::vector<UI_ProfileImageBox*> cells;
  std::vector<std::string> chosen;
  void OnClickItem(const std::string& path) override {
    chosen.push_back(path);
    // Every cell hears of the choice, the pressed one too: that is how the old mark goes when the
    // new one comes.
    for (UI_ProfileImageBox* cell : cells) cell->Select(cell->path == path);
  }
};

class ProfileImageBoxTest : public MetaScreensFixture {
 protected:
  UI_ProfileImageBox* Cell(const std::string& path, bool unlocked, bool selected) {
    engine::GameObject* canvas = ScreenBuilder::CreateCanvas("PickerCanvas", 300);
    auto* cell = ScreenBuilder::Make<UI_ProfileImageBox>(canvas, "Cell" + path);
    // The cell is given the address of a fixture member, which outlives the scene because TearDown
    // resets the loop before the fixture is destroyed.
    cell->Set(path, unlocked, selected, &picker);
    picker.cells.push_back(cell);
    return cell;
  }
  Picker picker;
};

TEST_F(ProfileImageBoxTest, ALockedCellRefusesWithAToastAndKeepsItsMark) {
  UI_ProfileImageBox* locked = Cell("char_1_1_s", false, false);
  UI_ProfileImageBox* open = Cell("char_2_1_s", true, true);
  EXPECT_TRUE(locked->goBlack->activeSelf());
  EXPECT_FALSE(open->goBlack->activeSelf());
  locked->OnClick();
  EXPECT_TRUE(picker.chosen.empty());
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), Text(UI_ProfileImageBox::kLockedText));
  EXPECT_TRUE(open->goSelected->activeSelf());
  // Even when the picker asks for it directly, a locked cell does not take the mark.
  locked->Select(true);
  EXPECT_FALSE(locked->isSelected);
  EXPECT_TRUE(locked->goNoneSelected->activeSelf());
}

TEST_F(ProfileImageBoxTest, AnUnlockedCellHandsItsPortraitToThePicker) {
  UI_ProfileImageBox* first = Cell("char_1_1_s", true, true);
  UI_ProfileImageBox* second = Cell("char_2_1_s", true, false);
  second->OnClick();
  EXPECT_EQ(picker.chosen, std::vector<std::string>{"char_2_1_s"});
  EXPECT_TRUE(second->goSelected->activeSelf());
  EXPECT_FALSE(second->goNoneSelected->activeSelf());
  EXPECT_FALSE(first->goSelected->activeSelf());
}

// Set accepts a cell that is both locked and selected, while Select(true) on a locked cell is
// refused. Select(false) must still work on it, or two cells would look chosen.
TEST_F(ProfileImageBoxTest, ALockedCurrentPortraitLosesItsMarkWhenAnotherIsChosen) {
  // The player's portrait became locked: only one cell may read as chosen.
  UI_ProfileImageBox* lockedCurrent = Cell("char_1_1_s", false, true);
  UI_ProfileImageBox* other = Cell("char_2_1_s", true, false);
  EXPECT_TRUE(lockedCurrent->goSelected->activeSelf());
  other->OnClick();
  EXPECT_FALSE(lockedCurrent->goSelected->activeSelf());
  EXPECT_TRUE(other->goSelected->activeSelf());
}

TEST_F(ProfileImageBoxTest, ThePickerMarksOnlyTheChosenOfItsCells) {
  engine::GameObject* canvas = ScreenBuilder::CreateCanvas("PickerCanvas", 300);
  // This local hides the fixture's own picker; from here on the name means the popup.
  auto* picker = ScreenBuilder::Make<Popup_ChangeProfileImage>(canvas, "Popup_ChangeProfileImage");
  picker->Show();
  ASSERT_FALSE(picker->items.empty());
  UI_ProfileImageBox* open = nullptr;
  UI_ProfileImageBox* locked = nullptr;
  for (UI_ProfileImageBox* cell : picker->items) {
    EXPECT_EQ(cell->popup, picker);
    // The portrait already in use is skipped, since pressing it would not show that the mark
    // moves.
    if (cell->isOn && cell->path != picker->nowSelectedPath && !open) open = cell;
    if (!cell->isOn && !locked) locked = cell;
  }
  ASSERT_NE(open, nullptr);
  open->OnClick();
  EXPECT_EQ(picker->nowSelectedPath, open->path);
  for (UI_ProfileImageBox* cell : picker->items)
    EXPECT_EQ(cell->goSelected->activeSelf(), cell->path == open->path) << cell->path;
  // Whether a locked portrait exists depends on the player record and tables, so this part runs
  // only if one was found.
  if (locked) {
    locked->OnClick();
    EXPECT_EQ(Toasts().back(), Text(UI_ProfileImageBox::kLockedText));
    EXPECT_EQ(picker->nowSelectedPath, open->path);
  }
}

}  // namespace
}  // namespace test
