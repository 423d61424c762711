/*
 * Shows a popup of up to five reward cells and passes the caller's close action on to the modal.
 * Build makes the hidden window and collects the cells, so it has to run before Show, which stores
 * the action, opens the modal and fills the cells.
 */
#include "screens/growth/Popup_Collection_Reward.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/growth/CardScreenText.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_RewardItem.h"

void Popup_Collection_Reward::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(760, 420).Title(CardScreenText::Get(90005))
      .Children([&] {
        ui.Label("Description", "", 22).At(UiAlign::Top, 0, -76).Size(700, 40)
            .Bind("textDescription", textDescription);
        ui.Row("Cells").At(UiAlign::Center, 0, 0).Size(700, 160).Spacing(10)
            .ChildAlign(engine::TextAnchor::MiddleCenter).Children([&] {
              for (int i = 0; i < kCellCount; ++i)
                rewardItems.push_back(ui.Widget<UI_RewardItem>("Item" + std::to_string(i))
                                          .object()->GetComponent<UI_RewardItem>());
            });
        ui.Button("CloseBtn", CardScreenText::Get(90001), ButtonStyle::Gold)
            .At(UiAlign::Bottom, 0, 16).Size(240, 70).OnClick([this] { OnClickCloseBtn(); });
      });
}

void Popup_Collection_Reward::Show(const std::vector<InventoryItemInfo>& items,
                                   std::function<void()> close) {
  onClose = std::move(close);
  // The callback moves to a local and the member is cleared before the call, so it runs at most
  // once per Show and may itself call Show without losing the new onClose.
  OpenModal({}, [this] {
    std::function<void()> closing = std::move(onClose);
    onClose = nullptr;
    if (closing) closing();
  });
  // Two items turn on cells 0 and 1 and hide 2 to 4; items past the last cell are not shown.
  for (size_t i = 0; i < rewardItems.size(); ++i) {
    bool shown = i < items.size();
    rewardItems[i]->gameObject()->SetActive(shown);
    if (shown) rewardItems[i]->SetData(items[i]);
  }
}

void Popup_Collection_Reward::OnClickCloseBtn() {
  CloseModal(false);
}
