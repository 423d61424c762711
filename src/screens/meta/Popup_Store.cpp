/*
 * Builds the store window and runs its tabs, purchases and closing. Show checks the popup gate and
 * hands over to Open, which shows the window, switches the top bar to its store layout and selects
 * the first tab. OnclickTab records the tab in nowTabNum, has ShowPage swap the pages, then
 * refreshes the counters and the visible cells. A successful purchase goes through OnclickTab
 * again, so the page is redrawn by the same path. Closing gives the top bar back the layout held
 * in oriType.
 */
#include "screens/meta/Popup_Store.h"

#include "engine/GameObject.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "player/StorePurchase.h"
#include "screens/meta/MetaUi.h"
#include "screens/meta/UI_CurrencyItem.h"
#include "screens/meta/UI_StoreProduct.h"
#include "services/FirebaseManager.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

// The outer index is the tab number minus one, and BuildPage creates cells in list order, so on
// the first page row 6 comes before row 5.
const std::array<std::vector<int>, Popup_Store::kTabCount>& Popup_Store::PageRows() {
  static const std::array<std::vector<int>, kTabCount> rows = {{
      {1, 2, 3, 4, 6, 5},
      {305},
      {201, 202, 203, 204, 205},
      {101, 102, 103},
      {301, 302, 303, 304},
  }};
  return rows;
}

void Popup_Store::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(1220, 680).Title(MetaUi::Text(124001)).Children([&] {
    ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -10, -8).Size(52, 48)
        .Icon("icon_close", 28).OnClick([this] { OnClickCloseBtn(); });
    ui.Row("Currencies").At(UiAlign::TopRight, -80, -8).Size(690, 50).Spacing(10)
        .ChildAlign(engine::TextAnchor::MiddleRight).Children([&] {
          for (E_InventoryItem kind :
               {E_InventoryItem::Dia, E_InventoryItem::Mileage, E_InventoryItem::Gold}) {
            auto* cell = ui.Widget<UI_CurrencyItem>("Currency" + std::to_string(items.size()))
                             .object()->GetComponent<UI_CurrencyItem>();
            // Only the kind is set here; the amounts are filled by RefreshCurrency, which
            // OnclickTab calls on each opening.
            cell->type = kind;
            items.push_back(cell);
          }
        });
    static const int kTabNames[kTabCount] = {124002, 124003, 124004, 124005, 124006};
    ui.Column("Tabs").At(UiAlign::TopLeft, 20, -84).Size(170, 560).Spacing(10).Children([&] {
      for (int i = 0; i < kTabCount; ++i) {
        ui.Button("Tab" + std::to_string(i + 1), MetaUi::Text(kTabNames[i]), ButtonStyle::Blue)
            .Size(170, 76).OnClick([this, i] { OnclickTab(i + 1); }).Children([&] {
              ui.Image("Check").Fill(-4).Color(Palette::Gold()).Raycast(false)
                  .Bind("goTabCheck" + std::to_string(i), goTabCheck[i]);
            });
        // The gold image is added after the button's own parts, so it is moved to the front of the
        // sibling list to be drawn beneath them.
        goTabCheck[i]->transform().SetAsFirstSibling();
      }
    });
    for (int i = 0; i < kTabCount; ++i) {
      ui.Grid("Page" + std::to_string(i + 1), 220, 280).Fill(210, 84, 20, 24).Columns(4)
          .Spacing(16).Padding(8).Bind("scrolls" + std::to_string(i), scrolls[i]);
    }
  });
  MetaUi::TitleLeft(gameObject());
}

void Popup_Store::Awake() {
  if (!instance_) instance_ = this;
}

void Popup_Store::OnDestroy() {
  ModalScreen::OnDestroy();
  // Awake lets the first store keep the instance, so a later one must not clear it when destroyed.
  if (instance_ == this) instance_ = nullptr;
}

void Popup_Store::Show() {
  if (!PassGate()) {
    gameObject()->SetActive(false);
    return;
  }
  Open();
}

void Popup_Store::Open() {
  // The troop formation commits its changes before the store covers it.
  if (PopupManager::IsShown(E_Popup::troop)) PopupManager::CloseIfShown(E_Popup::troop);
  // Read before OpenModal changes the state. If Open runs while the store is already up, the bar
  // has the store layout, and saving that would make closing restore the wrong one.
  bool wasShown = isShown();
  OpenModal({.tap = true});
  Navigations* frame = Navigations::Instance();
  if (frame && frame->topCanvas) {
    if (!wasShown) oriType = frame->topCanvas->displayType;
    frame->topCanvas->SetDisplayType(E_UiDisplayType::store);
  }
  OnclickTab(1);
}

void Popup_Store::OnclickTab(int idx) {
  if (idx < 1 || idx > kTabCount) return;
  nowTabNum = idx;
  switch (idx) {
    case 1: SetBuffTab(); break;
    case 2: SetPackageTab(); break;
    case 3: SetCurrencyTab(); break;
    case 4: SetMileageTab(); break;
    default: SetDiaTab(); break;
  }
  RefreshCurrency();
  RefreshProducts();
}

void Popup_Store::RefreshTabs() {
  for (int i = 0; i < kTabCount; ++i) {
    goTabCheck[i]->SetActive(i + 1 == nowTabNum);
    scrolls[i]->SetActive(false);
  }
}

// A page's cells are made when it is first shown.
void Popup_Store::BuildPage(int tab) {
  if (pageBuilt_[tab - 1]) return;
  pageBuilt_[tab - 1] = true;
  for (int row : PageRows()[tab - 1]) {
    auto* cell = ScreenBuilder::Make<UI_StoreProduct>(scrolls[tab - 1], "Product" + std::to_string(row));
    cell->Set(row);
    products.push_back(cell);
  }
}

// RefreshTabs hides all the pages, so the chosen one has to be activated after it. The check marks
// follow nowTabNum and not this argument, which is why OnclickTab sets nowTabNum first.
void Popup_Store::ShowPage(int tab) {
  RefreshTabs();
  BuildPage(tab);
  scrolls[tab - 1]->SetActive(true);
}

void Popup_Store::SetBuffTab() { ShowPage(1); }
void Popup_Store::SetPackageTab() { ShowPage(2); }
void Popup_Store::SetCurrencyTab() { ShowPage(3); }
void Popup_Store::SetMileageTab() { ShowPage(4); }
void Popup_Store::SetDiaTab() { ShowPage(5); }

void Popup_Store::RefreshCurrency() {
  for (UI_CurrencyItem* cell : items) cell->Refresh();
}

void Popup_Store::RefreshProducts() {
  // Cells on hidden pages are skipped; they catch up when their tab is selected, because
  // OnclickTab refreshes after the page is active.
  for (UI_StoreProduct* cell : products)
    if (cell->isActiveAndEnabled()) cell->Refresh();
}

bool Popup_Store::OnClickPurchaseBtn(int idx) {
  StorePurchase::Result result = StorePurchase::Buy(idx);
  MetaUi::Toast(result == StorePurchase::Result::NotSold ? kNotSoldText
                                                         : StorePurchase::TextOf(result));
  if (result != StorePurchase::Result::Bought) return false;
  RefreshCurrency();
  if (idx == StorePurchase::kGoldKeyRow && FirebaseManager::Exists())
    FirebaseManager::Instance()->LogGoldKey(true);
  OnclickTab(nowTabNum);
  return true;
}

void Popup_Store::OnClickCloseBtn() {
  if (Navigations* frame = Navigations::Instance(); frame && frame->topCanvas) {
    // The value none means no layout was saved, so the bar keeps the one it has.
    if (oriType != E_UiDisplayType::none) frame->topCanvas->SetDisplayType(oriType);
    frame->topCanvas->Refresh();
    frame->topCanvas->RefreshAdBuff();
  }
  CloseModal();
}
