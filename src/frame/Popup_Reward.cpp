/*
 * Shows received items or combined cards in a grid of reusable cells. Both kinds of show go
 * through Open, which opens the modal, hides the old cells, and grows and places the grid; only
 * then are the needed cells switched on and filled. Cells are kept for later shows, so items can
 * grow but does not shrink.
 */
#include "frame/Popup_Reward.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "player/NeighbourServices.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_RewardItem.h"

void Popup_Reward::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(1060, 640).Title("").Bind("textTitle", textTitle)
      .Children([&] {
        ScreenNode cells = ui.ScrollView("Cells").At(UiAlign::Center, 0, 10)
                               .Size(1000, kAreaHeight);
        scroll_ = cells.object()->GetComponent<engine::ScrollRect>();
        cells.Children([&] {
          ScreenNode rows = ui.Object("Rows").Size(1000, kAreaHeight).Children([&] {
            for (int i = 0; i < kCellCount; ++i) {
              std::string name = "Item" + std::to_string(i);
              items.push_back(ui.Widget<UI_RewardItem>(name).Active(false).object()
                                  ->GetComponent<UI_RewardItem>());
            }
          });
          // Kept so that AddCells can later add cells under the same parent and SetItemPos can
          // resize it.
          rows_ = &rows.transform();
        });
        ui.Button("CloseBtn", FrameText::Get(90001), ButtonStyle::Gold)
            .At(UiAlign::Bottom, 0, 20).Size(280, 76).OnClick([this] { OnClickCloseBtn(); });
      });
}


// Columns are 190 apart and a row is centred on its own length. With 3 items, x runs -190, 0, 190
// at y 25. With 7, top is 440 / 2 - 95 = 125: the first row spans -380 to 380, and the second
// holds two cells at -95 and 95, y -75.
engine::Vec2 Popup_Reward::CellPosition(int cell, int count) {
  int row = cell / kRowLength, column = cell % kRowLength;
  if (count <= kRowLength) {
    if (row == 0) return {(1 - count) * 95.0f + 190.0f * column, 25};
    return {190.0f * column, -75};
  }
  // Full rows from the top, the last one centred on what is left.
  int inRow = std::clamp(count - row * kRowLength, 1, kRowLength);
  float top = RowsHeight(count) / 2 - 95;
  return {(1 - inRow) * 95.0f + 190.0f * column, top - kRowHeight * row};
}

float Popup_Reward::RowsHeight(int count) {
  // Rounds up to whole rows: 11 items make 3 rows and a height of 640, while 0 to 10 items stay at
  // 440.
  int rows = (count + kRowLength - 1) / kRowLength;
  return kAreaHeight + kRowHeight * std::max(0, rows - 2);
}

void Popup_Reward::AddCells(int count) {
  while (static_cast<int>(items.size()) < count) {
    std::string name = "Item" + std::to_string(items.size());
    auto* cell = ScreenBuilder::Make<UI_RewardItem>(rows_->gameObject(), name);
    cell->gameObject()->SetActive(false);
    items.push_back(cell);
  }
}

void Popup_Reward::SetItemPos(int count) {
  AddCells(count);
  rows_->SetSizeDelta({rows_->sizeDelta().x, RowsHeight(count)});
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    items[i]->transform().SetAnchoredPosition(CellPosition(i, count));
  // Each reward starts at its first row.
  scroll_->StopMovement();
  rows_->parent()->SetAnchoredPosition({0, 0});
}

void Popup_Reward::ReturnAll() {
  for (UI_RewardItem* cell : items) cell->gameObject()->SetActive(false);
}

void Popup_Reward::Open(int count, const std::string& title) {
  // onClose is read at the close, so a caller may set it after the show.
  OpenModal({.tap = true}, [this] {
    std::function<void()> close = std::move(onClose);
    onClose = nullptr;
    if (close) close();
  });
  // Hiding comes first, so a smaller reward does not leave cells of a bigger one visible.
  ReturnAll();
  SetItemPos(count);
  // An empty title leaves the text of the previous show in place.
  if (!title.empty()) textTitle->SetText(title);
}

void Popup_Reward::Show(const std::vector<InventoryItemInfo>& item, const std::string& title) {
  // Open must precede the loop: it makes sure items holds at least one cell for each entry.
  Open(static_cast<int>(item.size()), title);
  for (size_t i = 0; i < item.size(); ++i) {
    items[i]->gameObject()->SetActive(true);
    items[i]->SetData(item[i]);
  }
  NeighbourServices::screens().RefreshTopBar();
}

void Popup_Reward::Show(const InventoryItemInfo& item, const std::string& title) {
  Show(std::vector<InventoryItemInfo>{item}, title);
}

void Popup_Reward::ShowCompound(const std::vector<int>& cards) {
  // No cards means no popup at all, whereas Show opens even for an empty list.
  if (cards.empty()) return;
  Open(static_cast<int>(cards.size()), FrameText::Get(kCompoundTitle));
  for (size_t i = 0; i < cards.size(); ++i) {
    items[i]->gameObject()->SetActive(true);
    items[i]->SetCard(cards[i]);
  }
  NeighbourServices::screens().RefreshTopBar();
}

// Hidden before the caller's action runs, which may show the next reward.
void Popup_Reward::OnClickCloseBtn() {
  CloseModal();
}
