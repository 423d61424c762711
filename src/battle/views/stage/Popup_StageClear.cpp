/*
 * Shows the rewards of a cleared stage in a scrolling grid with a count-down line and a confirm
 * button. Show stores the close action, opens the modal and fills the texts and cells; the seconds
 * are later pushed in through SetSecond. Confirming closes the modal and so leads to the close
 * action, while Dismiss drops that action first. Cells are pooled: they are added when a reward
 * list is longer than before and hidden when it is shorter.
 */
#include "battle/views/stage/Popup_StageClear.h"

#include <algorithm>
#include <string>

#include "battle/rules/stage/StageBattle.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_RewardItem.h"

namespace {
constexpr float kCellWidth = 150;
constexpr float kCellSpacing = 24;
constexpr float kAreaWidth = 780;
}  // namespace

void Popup_StageClear::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  // Between the navigation bars: left of the right-hand buttons, above the chat line.
  ui.Panel("Window").At(UiAlign::Center, 0, 48).Size(820, 410).Title(FrameText::Get(kTitleText))
      .Bind("textStageName", textStageName)
      .Children([&] {
        ui.Label("StageNum", "", Palette::kTitleSize - 4).At(UiAlign::Top, 0, -68).Size(600, 34)
            .Bold().TextColor(Palette::Gold()).Bind("textStageNum", textStageNum);
        // One row shows; a longer reward scrolls, so no granted item goes unseen.
        ScreenNode cells = ui.ScrollView("Rewards").At(UiAlign::Top, 0, -108)
                               .Size(kAreaWidth, kCellHeight);
        scroll_ = cells.object()->GetComponent<engine::ScrollRect>();
        cells.Children([&] {
          ScreenNode grid = ui.Grid("Cells", kCellWidth, kCellHeight).Size(kAreaWidth, kRowHeight)
                                .Columns(kRowLength);
          // The grid itself is kept as the parent, so cells made later by AddCells join the same
          // layout as the first row.
          rowsParent_ = grid.object();
          auto* layout = rowsParent_->GetComponent<engine::GridLayoutGroup>();
          // The vertical gap is the row height less the cell height, 200 - 190 = 10, which
          // RowsHeight relies on too.
          layout->SetSpacing({kCellSpacing, kRowHeight - kCellHeight});
          layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
          grid.Children([&] {
            for (int i = 0; i < kRowLength; ++i)
              rewardItems.push_back(ui.Widget<UI_RewardItem>("Item" + std::to_string(i))
                                        .Active(false).object()->GetComponent<UI_RewardItem>());
          });
        });
        ui.Label("Description", "").At(UiAlign::Bottom, 0, 74).Size(700, 28)
            .TextColor(Palette::Muted()).Bind("textDescription", textDescription);
        ui.Button("ConfirmBtn", FrameText::Get(kConfirmText), ButtonStyle::Gold)
            .At(UiAlign::Bottom, 0, 8).Size(240, 48).OnClick([this] { OnClickConfirmBtn(); })
            .Bind("btnConfirm", btnConfirm);
      });
}

void Popup_StageClear::Show(const std::vector<InventoryItemInfo>& rewards,
                            std::function<void()> close) {
  onClose = std::move(close);
  // Taken before it runs: the battle's close may show the next dialog.
  OpenModal({}, [this] {
    // Emptying the member before the call lets the action open this dialog again with a new close
    // action, which would otherwise be lost.
    std::function<void()> closing = std::move(onClose);
    onClose = nullptr;
    if (closing) closing();
  });
  isRoutineDo = true;
  // The cast gives null when no battle runs or it is of another kind; the stage number is then
  // left as it was.
  if (auto* stage = dynamic_cast<StageBattle*>(BattleManager::nowBattle()))
    SetStageNumber(stage->chapter(), stage->stage());
  SetReward(rewards);
  SetSecond(kCountDownSeconds);
}

void Popup_StageClear::SetSecond(int second) {
  if (textDescription)
    textDescription->SetText(FrameText::Get(kCountDownText, {std::to_string(second)}));
}

void Popup_StageClear::SetStageNumber(int chapter, int stage) {
  if (textStageNum) textStageNum->SetText(std::to_string(chapter) + "-" + std::to_string(stage));
}

// Only grows the pool; new cells start hidden and continue the numbering of the first row's names.
void Popup_StageClear::AddCells(int count) {
  while (static_cast<int>(rewardItems.size()) < count) {
    std::string name = "Item" + std::to_string(rewardItems.size());
    auto* cell = ScreenBuilder::Make<UI_RewardItem>(rowsParent_, name);
    cell->gameObject()->SetActive(false);
    rewardItems.push_back(cell);
  }
}

float Popup_StageClear::RowsHeight(int count) {
  // Rounds up to whole rows, with at least one for an empty list. Seven rewards give (7 + 4) / 5 =
  // 2 rows, and 2 * 200 less the unused last gap of 10 is 390 high.
  const int rows = std::max(1, (count + kRowLength - 1) / kRowLength);
  return kRowHeight * static_cast<float>(rows) - (kRowHeight - kCellHeight);
}

void Popup_StageClear::SetReward(const std::vector<InventoryItemInfo>& rewards) {
  const int count = static_cast<int>(rewards.size());
  // Must come before the loop, which fills rewards by cell index and would drop those without a
  // cell.
  AddCells(count);
  rowsParent_->transform().SetSizeDelta({kAreaWidth, RowsHeight(count)});
  for (int i = 0; i < static_cast<int>(rewardItems.size()); ++i) {
    const bool shown = i < count;
    rewardItems[i]->gameObject()->SetActive(shown);
    if (shown) rewardItems[i]->SetData(rewards[i]);
  }
  shownCount_ = count;
  // Each showing starts at the first row.
  if (scroll_) {
    // Movement left from an earlier scroll would otherwise carry the list away from the top again.
    scroll_->StopMovement();
    rowsParent_->parent()->transform().SetAnchoredPosition({0, 0});
  }
}

void Popup_StageClear::OnClickConfirmBtn() {
  isRoutineDo = false;
  CloseModal(false);
}

void Popup_StageClear::Dismiss() {
  isRoutineDo = false;
  // Cleared before the modal goes away, so the modal's close callback would find nothing to run.
  onClose = nullptr;
  DismissModal();
}
