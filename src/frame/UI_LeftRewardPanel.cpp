#include "frame/UI_LeftRewardPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "frame/UI_LeftRewardItem.h"
#include "ui/ScreenBuilder.h"

void UI_LeftRewardPanel::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Left, 24, -40).Size(300, 360);
  for (int i = 0; i < itemCount; ++i) {
    auto* item = ui.Widget<UI_LeftRewardItem>("Item" + std::to_string(i)).object()
                     ->GetComponent<UI_LeftRewardItem>();
    // Lines stand on a point near the bottom of the panel and climb from there.
    item->transform().SetAnchors({0.5f, 0.12f}, {0.5f, 0.12f});
    item->transform().SetPivot({0.5f, 0.5f});
    item->panel = this;
    items.push_back(item);
  }
}

void UI_LeftRewardPanel::SetNewReward(const InventoryItemInfo& info) {
  // Older lines move up first, so a line pushed past the top frees its cell
  // for the new one.
  for (UI_LeftRewardItem* item : items)
    if (item->isActive) item->SetOrder(item->order + 1);
  UI_LeftRewardItem* free = nullptr;
  for (UI_LeftRewardItem* item : items)
    if (!item->isActive) free = item;
  if (!free) {
    engine::Log::Error("drop ticker: no free line");
    free = items.front();
  }
  free->Set(info);
}
