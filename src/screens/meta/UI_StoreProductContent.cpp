/*
 * Shows one item's icon and amount, either looked up in a store product by type or taken directly
 * from an item record. When a reward cell is attached through item, the amount goes there instead
 * of into the line's own label.
 */
#include "screens/meta/UI_StoreProductContent.h"

#include "core/BigNumber.h"
#include "core/InventoryItemInfo.h"
#include "data/DatabaseStore/StoreData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"
#include "ui/UI_RewardItem.h"

void UI_StoreProductContent::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(190, 34);
  ui.Image("Icon").At(UiAlign::Left, 4, 0).Size(30, 30).Raycast(false).Bind("imgIcon", imgIcon);
  ui.Label("Count", "0").At(UiAlign::Left, 42, 0).Size(146, 32).Bold()
      .Align(engine::TextAnchor::MiddleLeft).Bind("textCount", textCount);
}

void UI_StoreProductContent::RefreshCount(const DatabaseStore::StoreData& sd) {
  for (const auto& content : sd.package_product) {
    // Empty package entries are skipped. If no entry matches the type, the text stays as it was,
    // which is "0" right after Build.
    if (!content || content->idx != static_cast<int>(type)) continue;
    std::string text = BigNumber::GetBigIntegerStringForKorean(content->count);
    if (item && item->textMiddleInnerCount)
      item->textMiddleInnerCount->SetText(text);
    else
      textCount->SetText(text);
  }
  imgIcon->SetSprite(UI_ItemCell::IconOf(type));
}

void UI_StoreProductContent::Set(const InventoryItemInfo& info) {
  type = static_cast<E_InventoryItem>(info.idx);
  imgIcon->SetSprite(UI_ItemCell::IconOf(type));
  // An attached reward cell receives the whole record and not just the amount.
  if (item)
    item->SetData(info);
  else
    textCount->SetText(BigNumber::GetBigIntegerStringForKorean(info.count));
}
