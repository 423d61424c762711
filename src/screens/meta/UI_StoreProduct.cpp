/*
 * Presents one store row as a cell and passes its purchase on to Popup_Store. Build creates a
 * fixed number of content lines and two alternative bottom buttons. Set binds the cell to a
 * product and assigns an item to each line in use, then Refresh fills in what can change:
 * availability, price, amounts and purchases left. Refresh also runs when the cell is enabled, so
 * values are brought up to date on showing it.
 */
#include "screens/meta/UI_StoreProduct.h"

#include "data/DatabaseStore/StoreData.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/E_LimitType.h"
#include "player/RecordTables.h"
#include "player/StorePurchase.h"
#include "player/UserInfoManager.h"
#include "screens/meta/MetaUi.h"
#include "screens/meta/Popup_Store.h"
#include "screens/meta/UI_StoreProductContent.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_ItemCell.h"

void UI_StoreProduct::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(220, 280);
  ui.Panel("Frame").Fill().Children([&] {
    ui.Label("Title", "").At(UiAlign::Top, 0, -12).Size(200, 56).Bold().BestFit(14, 22)
        .TextColor(Palette::Gold()).Bind("textTitle", textTitle);
    ui.Column("Contents").At(UiAlign::Top, 0, -66).Size(200, 108).Spacing(2).Children([&] {
      // Set indexes contents up to kContentLines without checking its size, so this loop must have
      // created them all beforehand.
      for (int i = 0; i < kContentLines; ++i)
        contents.push_back(ui.Widget<UI_StoreProductContent>("Content" + std::to_string(i))
                               .object()->GetComponent<UI_StoreProductContent>());
    });
    ui.Label("Limit", "").At(UiAlign::Bottom, 0, 80).Size(200, 26).FontSize(Palette::kSmallSize)
        .TextColor(Palette::Muted()).Bind("textLimitDescription", textLimitDescription);
    engine::GameObject* buy = nullptr;
    ui.Button("BuyBtn", "", ButtonStyle::Green).At(UiAlign::Bottom, 0, 14).Size(190, 64)
        .OnClick([this] { OnClickBtn(); }).Bind("goOn", buy).Children([&] {
          ui.Image("PriceIcon").At(UiAlign::Left, 14, 0).Size(34, 34).Raycast(false)
              .Bind("priceIcon", priceIcon_);
          ui.Label("Price", "").At(UiAlign::Left, 54, 0).Size(124, 50).Bold()
              .Align(engine::TextAnchor::MiddleCenter).Bind("textPrice", textPrice);
        });
    // The buy and sold-out buttons have the same place and size; Refresh shows one group or the
    // other, never both.
    goOns.push_back(buy);
    engine::GameObject* soldOut = nullptr;
    ui.Button("SoldOut", MetaUi::Text(124008), ButtonStyle::Grey).At(UiAlign::Bottom, 0, 14)
        .Size(190, 64).Interactable(false).Bind("goOff", soldOut);
    goOffs.push_back(soldOut);
  });
  ani = MetaUi::AddAnimator(gameObject());
}

void UI_StoreProduct::Set(int productIdx) {
  idx = productIdx;
  data = RecordTables::Store(idx);
  for (int i = 0; i < kContentLines; ++i) {
    // A line is used only if the package has an entry at its position. A package of two hides the
    // third line, and entries past the third get no line.
    bool shown = data && i < static_cast<int>(data->package_product.size()) &&
                 data->package_product[i];
    contents[i]->gameObject()->SetActive(shown);
    // The type must be set before Refresh below, since RefreshCount finds the amount by it.
    if (shown) contents[i]->type = static_cast<E_InventoryItem>(data->package_product[i]->idx);
  }
  textTitle->SetText(data ? MetaUi::Text(data->package_title) : "");
  Refresh();
}

void UI_StoreProduct::OnEnable() {
  // An idx of 0 means no product has been set yet, so there is nothing to draw.
  if (idx != 0) Refresh();
}

void UI_StoreProduct::Refresh() {
  data = RecordTables::Store(idx);
  if (!data || !UserInfoManager::user()) return;
  bool buyable = UserInfoManager::store().CanPurchase(idx);
  // Switched before the price is written, because the price label sits inside the buy button and
  // is written only while active.
  for (engine::GameObject* on : goOns) on->SetActive(buyable);
  for (engine::GameObject* off : goOffs) off->SetActive(!buyable);
  // True here means there is a price to show. Otherwise the price reads "-" and its icon is
  // hidden; the sold-out button depends on CanPurchase instead.
  bool sold = StorePurchase::IsSold(*data);
  if (textPrice && textPrice->gameObject()->activeInHierarchy())
    textPrice->SetText(sold ? std::to_string(data->sell_price_count) : "-");
  // Diamond rows are priced in Dia, and rows of other types in Mileage.
  auto price = data->type == StorePurchase::kDiamondRow ? E_InventoryItem::Dia
                                                        : E_InventoryItem::Mileage;
  priceIcon_->SetActive(sold);
  priceIcon_->GetComponent<engine::Image>()->SetSprite(UI_ItemCell::IconOf(price));
  // Tests the line's own flag, so lines in use are filled even while the cell itself is hidden.
  for (UI_StoreProductContent* line : contents)
    if (line->gameObject()->activeSelf()) line->RefreshCount(*data);
  if (textLimitDescription && data->sell_limit_type != 0) {
    auto type = static_cast<E_LimitType>(data->sell_limit_type);
    // Weekly and monthly limits have their own texts; other non-zero limit types share 92015. The
    // remaining purchases are passed as the text's argument.
    int id = type == E_LimitType::countForWeek ? 92016
             : type == E_LimitType::countForMonth ? 92017 : 92015;
    textLimitDescription->SetText(
        MetaUi::Text(id, {std::to_string(StorePurchase::Remaining(idx))}));
  }
}

void UI_StoreProduct::OnClickBtn() {
  Popup_Store* store = Popup_Store::Instance();
  // The animation plays only if the store popup exists and accepts the purchase click.
  if (!store || !store->OnClickPurchaseBtn(idx)) return;
  if (ani) ani->SetTrigger("Show");
}
