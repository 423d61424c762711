/*
 * Shows a reward either as an item stack or as a hero card by driving one inner cell widget and
 * then writing its own text over the cell's count labels. Build must run first, since it creates
 * that cell and copies the cell's pointers into the public fields. SetData is the usual entry and
 * hands card ids on to SetCard; both end in ShowLabels, which applies the two placement flags.
 */
#include "ui/UI_RewardItem.h"

#include "core/BigNumber.h"
#include "data/DatabaseCard/CardData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_CardFace.h"
#include "ui/UI_ItemCell.h"

namespace {

constexpr int kFirstCard = 1001;
constexpr int kLastCard = 1499;

}  // namespace

void UI_RewardItem::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(150, 190).Bind("rt", rt);
  cell_ = ui.Widget<UI_ItemCell>("Cell").Fill().object()->GetComponent<UI_ItemCell>();
  imgInner = cell_->imgInner;
  imgInnerBox = cell_->imgInnerBox;
  textCount = cell_->textCount;
  textInnerCount = cell_->textInnerCount;
  card = cell_->card;
  // The cell owns these objects, so their names are noted by hand; the widgets made here use Bind.
  ui.NoteBinding("imgInner", imgInner->gameObject());
  ui.NoteBinding("imgInnerBox", imgInnerBox->gameObject());
  ui.NoteBinding("textCount", textCount->gameObject());
  ui.NoteBinding("textInnerCount", textInnerCount->gameObject());
  ui.NoteBinding("card", card->gameObject());
  ui.Label("MiddleCount", "", Palette::kSmallSize).Span(0, 0.45f, 1, 0.65f).Bold()
      .Active(false).Bind("textMiddleInnerCount", textMiddleInnerCount);
  ui.Image("Check", "icon_check").At(UiAlign::TopRight, -4, -4).Size(48, 48).Raycast(false)
      .Active(false).Bind("goCheck", goCheck);
}

int UI_RewardItem::GetEquipmentGrade(int itemId) {
  int rank = itemId % 100;
  // Ranks 1 to 4 give 1, rank 5 gives (5 - 1) / 4 + 1 = 2, and rank 20 gives 5.
  return (rank - 1) / 4 + 1;  // truncates toward zero: rank 0 is grade 1
}

void UI_RewardItem::SetData(const InventoryItemInfo& info) {
  // The count is ignored for a card. Id 1001 becomes card 1, and SetCard adds the 1000 back for
  // the cell.
  if (info.idx >= kFirstCard && info.idx <= kLastCard) {
    card->gameObject()->SetActive(true);
    SetCard(info.idx - 1000);
    return;
  }
  auto item = static_cast<E_InventoryItem>(info.idx);
  cell_->SetItem(item, info.count, static_cast<E_Grade>(GetEquipmentGrade(info.idx)));
  ShowLabels(BigNumber::GetBigIntegerStringForKorean(info.count));
}

void UI_RewardItem::SetCard(int idx) {
  cell_->SetItem(static_cast<E_InventoryItem>(idx + 1000), BigInteger(1));
  std::string name;
  if (TableDataManager* table = TableDataManager::Instance())
    if (auto row = table->GetCard(idx)) name = table->GetLocalString(row->name_string_idx);
  // Without a table or a row the name stays empty, so both labels are blanked.
  ShowLabels(name);
}

void UI_RewardItem::ShowLabels(const std::string& text) {
  textCount->SetText(text);
  textInnerCount->SetText(text);
  // The flags are read here, so a change to them shows only at the next SetData or SetCard.
  cell_->SetCountHidden(isCountEmpty);
  cell_->SetCountInside(isInnerCount);
}

// Changes only texts and the check mark; the picture is whatever SetData or SetCard last set.
void UI_RewardItem::SetForAttendance(const InventoryItemInfo& info, bool isCheck) {
  if (TableDataManager* table = TableDataManager::Instance())
    textInnerCount->SetText(table->GetInventoryName(static_cast<E_InventoryItem>(info.idx)));
  textCount->SetText(BigNumber::GetBigIntegerStringForKorean(info.count));
  goCheck->SetActive(isCheck);
}
