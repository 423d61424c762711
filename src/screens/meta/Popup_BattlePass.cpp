/*
 * Shows a battle pass as a ladder of steps and claims their rewards. A family (1 to 3) and a grade
 * within it form the pass id, family * 100 + grade; OnClickTab leads to OnClickTopMenu and that to
 * ChangeTab, which loads the steps into infos. The ladder reuses boxDisplayCount cells: OnScroll
 * works out the first column of the window and rebinds just the cells whose column changed. Claims
 * go to BattlePassRules; after a grant the reward popup opens and cells, currencies and alarms are
 * refreshed.
 */
#include "screens/meta/Popup_BattlePass.h"

#include <algorithm>
#include <cmath>

#include "data/DatabaseStore/BattlePassData.h"
#include "data/DatabaseStore/BattlePassRewardData.h"
#include "data/DatabaseStore/StoreData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/E_Alarm.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Reward.h"
#include "player/BattlePassRules.h"
#include "player/RecordTables.h"
#include "player/UserInfoManager.h"
#include "screens/meta/MetaUi.h"
#include "screens/meta/UI_BattlePassItem.h"
#include "screens/meta/UI_BattlePassLevelMenu.h"
#include "screens/meta/UI_CurrencyItem.h"
#include "ui/ContentFit.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

// Moving along the ladder makes x negative, so -lead - x is the distance scrolled past the lead.
// With an interval of 200, a lead of 50 and x = -650 that is 600 / 200, column 3. The upper clamp
// keeps the last window full, and with fewer steps than cells the start is always 0.
int Popup_BattlePass::StartColumn(float x, int n, float interval, float lead) {
  int start = static_cast<int>(std::floor((-lead - x) / interval));
  return std::clamp(start, 0, std::max(0, n - boxDisplayCount));
}

// Each cell owns the columns equal to it modulo boxDisplayCount, so a window of that many columns
// holds exactly one of them. If there were 8 cells and start were 3, cell 3 would take column 3
// and cell 0 column 8. The last return is met only by a cell number out of range.
int Popup_BattlePass::CellColumn(int cell, int start) {
  for (int c = start; c < start + boxDisplayCount; ++c)
    if (c % boxDisplayCount == cell) return c;
  return cell;
}

void Popup_BattlePass::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(1220, 680).Title(MetaUi::Text(124009)).Children([&] {
    ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -10, -8).Size(52, 48)
        .Icon("icon_close", 28).OnClick([this] { OnClickCloseBtn(); });
    ui.Row("Currencies").At(UiAlign::TopRight, -80, -8).Size(460, 50).Spacing(10)
        .ChildAlign(engine::TextAnchor::MiddleRight).Children([&] {
          for (E_InventoryItem kind : {E_InventoryItem::Dia, E_InventoryItem::Mileage}) {
            auto* cell = ui.Widget<UI_CurrencyItem>("Currency" + std::to_string(currency.size()))
                             .object()->GetComponent<UI_CurrencyItem>();
            cell->type = kind;
            currency.push_back(cell);
          }
        });
    static const int kFamilies[3] = {124010, 124011, 124012};
    ui.Column("Families").At(UiAlign::TopLeft, 20, -84).Size(170, 260).Spacing(10).Children([&] {
      for (int i = 0; i < 3; ++i)
        ui.Button("Family" + std::to_string(i + 1), MetaUi::Text(kFamilies[i]), ButtonStyle::Blue)
            .Size(170, 76).OnClick([this, i] { OnClickTab(i + 1); }).Children([&] {
              ui.Image("Check").Fill(-4).Color(Palette::Gold()).Raycast(false)
                  .Bind("goLeftCheck" + std::to_string(i), goLeftCheck[i]);
              // First among the siblings, so the gold plate is drawn beneath the button's other
              // children.
              goLeftCheck[i]->transform().SetAsFirstSibling();
              ui.Image("Alarm", "badge").At(UiAlign::TopRight, -4, -4).Size(24, 24)
                  .Raycast(false)
                  .Bind("goLeftAlarms" + std::to_string(i), goLeftAlarms[i]);
            });
    });
    ui.Label("Progress", "").At(UiAlign::TopLeft, 20, -360).Size(170, 60).BestFit(14, 22)
        .Bind("textLevel", textLevel);
    ui.Label("Mileage", "").At(UiAlign::TopLeft, 20, -430).Size(170, 40).BestFit(12, 20)
        .TextColor(Palette::Info()).Bind("textMilageReward", textMilageReward);
    ui.Label("Owned", MetaUi::Text(124016)).At(UiAlign::TopLeft, 20, -474).Size(170, 40)
        .TextColor(Palette::Good()).Bold().Bind("goPassPurchasedOff", goPassPurchasedOff);
    ui.Button("ReceiveAllBtn", MetaUi::Text(124013), ButtonStyle::Gold)
        .At(UiAlign::BottomLeft, 20, 24).Size(170, 72).OnClick([this] { OnClickReceiveAllBtn(); });
    ui.Row("Grades").At(UiAlign::TopLeft, 212, -80).Size(800, 56).Spacing(10).Children([&] {
      for (int i = 0; i < 5; ++i) {
        auto* menu = ui.Widget<UI_BattlePassLevelMenu>("Grade" + std::to_string(i + 1))
                         .object()->GetComponent<UI_BattlePassLevelMenu>();
        ui.NoteBinding("topMenus" + std::to_string(i), menu->gameObject());
        menu->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
            [this, i] { OnClickTopMenu(i + 1); });
        topMenus.push_back(menu);
      }
    });
    ui.ScrollView("Ladder", false).Fill(212, 148, 20, 20).Bind("scroll", scroll);
  });
  content = scroll->content();
  // The cells are placed by column, not by the layout.
  if (auto* row = content->gameObject()->GetComponent<engine::LayoutGroup>()) row->SetEnabled(false);
  // ChangeTab writes the width from the number of steps, which a fitter could override.
  if (auto* fit = content->gameObject()->GetComponent<ContentFit>()) fit->SetEnabled(false);
  MetaUi::TitleLeft(gameObject());
  scroll->onValueChanged.AddListener([this](engine::Vec2) { OnScroll(); });
}

// The first popup to wake stays the shared instance; OnDestroy clears it only for that one, so
// removing another copy leaves it in place.
void Popup_BattlePass::Awake() {
  if (!instance_) instance_ = this;
}

void Popup_BattlePass::OnDestroy() {
  ModalScreen::OnDestroy();
  if (instance_ == this) instance_ = nullptr;
}

void Popup_BattlePass::Show() {
  OpenModal({.tap = true});
  // The cells must exist before OnClickTab, since its path ends in OnScroll, which indexes
  // boxList.
  InitScroll();
  OnClickTab(1);
  RefreshCurrency();
  RefreshAlarms();
}

void Popup_BattlePass::InitScroll() {
  nowCol = -1;
  if (isScrollInited) return;
  isScrollInited = true;
  engine::GameObject* parent = content->gameObject();
  for (int i = 0; i < boxDisplayCount; ++i) {
    auto* cell = ScreenBuilder::Make<UI_BattlePassItem>(parent, "Step" + std::to_string(i));
    cell->transform().SetAnchors({0, 1}, {0, 1});
    cell->transform().SetPivot({0.5f, 0.5f});
    cell->transform().SetSizeDelta({kCellWidth, kCellHeight});
    cell->gameObject()->SetActive(false);
    boxList.push_back(cell);
  }
}

void Popup_BattlePass::OnClickTab(int num) {
  // nowTab has to be set before OnClickTopMenu, which builds the pass ids from it. A family opens
  // at grade 1.
  nowTab = std::clamp(num, 1, 3);
  OnClickTopMenu(1);
  for (int i = 0; i < 3; ++i) goLeftCheck[i]->SetActive(i + 1 == nowTab);
  textLevel->SetText(" <color=#FFA919>" + MetaUi::Text(110008) + "</color>  " +
                     std::to_string(BattlePassRules::FamilyProgress(nowTab)));
}

void Popup_BattlePass::OnClickTopMenu(int num) {
  // Family 2 has two grades and the others five, so the buttons map to 201 and 202 there but to
  // 301 to 305 in family 3. Buttons past that count, or without a pass row, are hidden.
  int grades = nowTab == 2 ? 2 : 5;
  nowTopMenu = std::clamp(num, 1, grades);
  for (int i = 0; i < static_cast<int>(topMenus.size()); ++i) {
    auto pass = RecordTables::BattlePass(nowTab * 100 + i + 1);
    bool shown = i < grades && pass;
    topMenus[i]->gameObject()->SetActive(shown);
    if (shown) topMenus[i]->SetData(*pass);
  }
  topMenus[nowTopMenu - 1]->SetOn(true);
  ChangeTab(nowTab * 100 + nowTopMenu);
  SetPurchaseBtn();
}

void Popup_BattlePass::ChangeTab(int idx) {
  infos = BattlePassRules::Steps(idx);
  int n = static_cast<int>(infos.size());
  maxCol = n - 1;
  content->SetSizeDelta({kInterval * n + kLead, content->sizeDelta().y});
  // Column -1 marks a cell as unbound. Without this reset, OnScroll would keep cells of the former
  // pass whose column number happens to match.
  for (UI_BattlePassItem* cell : boxList) {
    cell->col = -1;
    cell->gameObject()->SetActive(false);
  }
  nowCol = -1;
  // Back to the start before OnScroll reads the position; StopMovement ends any leftover motion
  // that would carry the new ladder along.
  content->SetAnchoredPosition({0, content->anchoredPosition().y});
  scroll->StopMovement();
  OnScroll();
}

void Popup_BattlePass::SetPurchaseBtn() {
  auto pass = RecordTables::BattlePass(nowTab * 100 + nowTopMenu);
  if (!pass) return;
  // The amount is that of the first product in the pass's release package, or "0" if package or
  // product is missing.
  auto package = RecordTables::Store(pass->premium_release_package_idx);
  std::string count = package && !package->package_product.empty() && package->package_product[0]
                          ? package->package_product[0]->count.ToString()
                          : "0";
  textMilageReward->SetText(MetaUi::ItemName(105) + " x" + count);
  goPassPurchasedOff->SetActive(UserInfoManager::store().IsPurchasedBattlePass(pass->idx));
}

void Popup_BattlePass::OnScroll() {
  int n = static_cast<int>(infos.size());
  int start = StartColumn(content->anchoredPosition().x, n, kInterval, kLead);
  if (start == nowCol) return;
  nowCol = start;
  for (int i = 0; i < boxDisplayCount && i < n; ++i) {
    // StartColumn keeps start + boxDisplayCount within n, or start at 0 when steps are few, so c
    // is a valid index into infos. With 8 cells, going from start 3 to 4 rebinds just cell 3, from
    // column 3 to 11.
    int c = CellColumn(i, start);
    UI_BattlePassItem* cell = boxList[i];
    if (cell->col == c) continue;
    cell->SetForUI(c, {kFirstPos.x + kInterval * c, kFirstPos.y});
    cell->Set(infos[c]->idx);
  }
}

void Popup_BattlePass::ShowRewards(const std::vector<InventoryItemInfo>& rewards) {
  if (Popup_Reward* reward = PopupManager::reward()) reward->Show(rewards, MetaUi::Text(110011));
  RefreshBoxes();
}

void Popup_BattlePass::OnClickReceiveBtn(const DatabaseStore::BattlePassRewardData& data,
                                         bool isFree) {
  std::vector<InventoryItemInfo> granted = BattlePassRules::Claim(data.idx, isFree);
  if (!granted.empty()) ShowRewards(granted);
}

void Popup_BattlePass::OnClickReceiveAllBtn() {
  // Covers the selected grade alone, not the whole family: on family 1, grade 2, that is pass 102.
  std::vector<InventoryItemInfo> granted = BattlePassRules::ClaimAll(nowTab * 100 + nowTopMenu);
  if (!granted.empty()) ShowRewards(granted);
}

void Popup_BattlePass::RefreshBoxes() {
  // Binding each cell to its own row again redraws it after a claim without changing its column;
  // unbound cells are skipped.
  for (UI_BattlePassItem* cell : boxList)
    if (cell->col >= 0 && cell->data) cell->Set(cell->data->idx);
  RefreshCurrency();
  RefreshAlarms();
}

void Popup_BattlePass::RefreshCurrency() {
  for (UI_CurrencyItem* cell : currency) cell->Refresh();
}

void Popup_BattlePass::RefreshAlarms() {
  if (!UserInfoManager::user()) return;
  for (int k = 1; k <= 3; ++k)
    goLeftAlarms[k - 1]->SetActive(UserInfoManager::store().HasAlarmForBattlePass(k));
}

// Claims made here can change the battle-pass alarm outside, so the top bar is refreshed on the
// way out.
void Popup_BattlePass::OnClickCloseBtn() {
  if (Navigations* frame = Navigations::Instance(); frame && frame->topCanvas)
    frame->topCanvas->RefreshAlarm(E_Alarm::battlePass);
  CloseModal();
}
