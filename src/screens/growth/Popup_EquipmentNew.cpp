/*
 * Runs the equipment popup, whose state is the current kind and the selected item id. Opening or
 * changing tab goes through Show, which makes the cells once, selects the equipped item or the
 * first one, and repaints. The action buttons hand the user record and the selection or kind to
 * EquipmentRules, toast the outcome where there is one to tell, and call RefreshAll after success,
 * so the view is redrawn from the record and not patched. Build has to run first, because the
 * refresh methods use its bound widgets unchecked.
 */
#include "screens/growth/Popup_EquipmentNew.h"

#include "screens/growth/GrowthTabStrip.h"

#include <algorithm>

#include "app/SoundManager.h"
#include "app/SystemManager.h"
#include "core/BigNumber.h"
#include "core/E_DisplayType.h"
#include "data/Database/StatusData.h"
#include "data/DatabaseEquipment/HorseData.h"
#include "data/DatabaseEquipment/WeaponData.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/E_Alarm.h"
#include "frame/FrameText.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/UI_TempInfo.h"
#include "player/EquipmentRules.h"
#include "player/LimitationManager.h"
#include "player/StatusManager.h"
#include "player/UserInfoManager.h"
#include "screens/growth/UI_ItemBox.h"
#include "ui/HoldToRepeat.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/StyleManager.h"
#include "ui/UI_ItemCell.h"

namespace {

// Text ids: the labels are read through FrameText, the outcomes go to EquipmentToast.
constexpr int kOwnedEffect = 20028;
constexpr int kEquippedEffect = 20043;
constexpr int kLevelFormat = 11301;
constexpr int kLevelUpDone = 20016;
constexpr int kCompoundDone = 20020;
constexpr int kCompoundAllDone = 20025;
constexpr int kNothingToCompound = 20026;
constexpr int kEquipped = 20023;
constexpr int kEquippedLabel = 20012;
constexpr int kEquipLabel = 20008;

// Also takes the refusal codes of EquipmentRules, which double as text ids. Without a popup
// manager the message is dropped.
void EquipmentToast(int textId) {
  if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(textId);
}

// Null when there is no user manager, so each action checks the result before it changes anything.
UserInfo* EquipmentRecord() {
  return UserInfoManager::Instance() ? UserInfoManager::Instance()->userInfo() : nullptr;
}

std::string StatName(E_Status status) {
  if (!TableDataManager::Exists()) return "";
  TableDataManager* table = TableDataManager::Instance();
  auto row = table->GetStatusData(status);
  return row ? table->GetLocalString(row->name_idx) : "";
}

// The stat's table row picks the number format; without a table or a row the value is shown as
// float2.
std::string StatValue(E_Status status, float value) {
  auto row = TableDataManager::Exists() ? TableDataManager::Instance()->GetStatusData(status)
                                        : nullptr;
  auto type = row ? static_cast<E_DisplayType>(row->display_type) : E_DisplayType::float2;
  return SystemManager::GetDisplayNumber(value, type);
}

std::string ItemName(int idx) {
  return TableDataManager::Exists()
             ? TableDataManager::Instance()->GetInventoryName(static_cast<E_InventoryItem>(idx))
             : "";
}

}  // namespace

void Popup_EquipmentNew::Awake() {
  // The first popup to wake becomes the shared instance, and a later one does not replace it.
  if (!instance_) instance_ = this;
}

void Popup_EquipmentNew::OnDestroy() {
  ModalScreen::OnDestroy();
  // Only the registered popup clears the pointer, so destroying a second copy leaves the first one
  // reachable.
  if (instance_ == this) instance_ = nullptr;
}

void Popup_EquipmentNew::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  // Clear of the top bar's currency strip, which stands over this popup.
  ui.Panel("Window").At(UiAlign::Center, 0, -44).Size(1232, 628).Title(FrameText::Get(5))
      .Children([&] {
        GrowthTabStrip::Build(ui, 20041, [this](int tab) { OnClickTab(tab); }, btnTabs,
                              goButtonBackgrounds, goTabAlarms);
        ui.Button("CloseBtn", "", ButtonStyle::Grey).At(UiAlign::TopRight, -8, -6).Size(52, 52)
            .Icon("icon_close", 28).OnClick([this] { OnClickCloseBtn(); });
        // The member names the list; the cells go into its grid.
        ui.ScrollView("Grid").At(UiAlign::TopLeft, 20, -76).Size(612, 500)
            .Bind("rtScrollContentsParent", rtScrollContentsParent).Children([&] {
              // Only the empty grid is made here; Init adds the cells on the first Show. Twenty
              // cells in five columns make four rows: 5 * 112 + 4 * 8 = 592 wide and 4 * 140 + 3 *
              // 8 = 584 high, within the 600 by 600 grid.
              cellParent_ = ui.Grid("Cells", 112, 140).Size(600, 600).Spacing(8).Columns(5)
                                .object();
            });
        BuildDescription(ui);
        ui.Label("BuffTotal", "", Palette::kSmallSize).At(UiAlign::BottomLeft, 20, 14)
            .Size(1190, 36).NoWrap().BestFit(12, Palette::kSmallSize)
            .Align(engine::TextAnchor::MiddleLeft).Bind("textBuffTotal", textBuffTotal);
      });
}

// Builds the right-hand panel for the selected item. The texts start empty because SetDescription
// and SetEffects write them on every refresh.
void Popup_EquipmentNew::BuildDescription(ScreenBuilder& ui) {
  ui.Panel("Description").At(UiAlign::TopRight, -20, -76).Size(564, 500).Children([&] {
    ui.Widget<UI_ItemBox>("SelectedItem").At(UiAlign::TopLeft, 16, -16)
        .Bind("selectedItem", selectedItem);
    ui.Label("Name", "", Palette::kBodySize).At(UiAlign::TopLeft, 144, -16).Size(400, 34).Bold()
        .NoWrap().Align(engine::TextAnchor::MiddleLeft).Bind("textItemName", textItemName);
    ui.Label("Rank", "", Palette::kSmallSize).At(UiAlign::TopLeft, 144, -52).Size(200, 28)
        .NoWrap().Align(engine::TextAnchor::MiddleLeft).Bind("textItemRank", textItemRank);
    ui.Label("Level", "", Palette::kSmallSize).At(UiAlign::TopLeft, 144, -82).Size(200, 28)
        .NoWrap().Align(engine::TextAnchor::MiddleLeft).Bind("textItemLevel", textItemLevel);
    ui.Image("EnforceBack", "gauge_back").At(UiAlign::TopLeft, 144, -118).Size(260, 22)
        .Raycast(false).Children([&] {
          // The bar is drawn by fill amount, which SetDescription sets from the copies held and
          // the copies needed.
          ui.Image("EnforceFill", "gauge_fill").Fill(2).Raycast(false)
              .Filled(engine::Image::FillMethod::Horizontal, 0, 0)
              .Bind("imgEnforcementFilled", imgEnforcementFilled);
          ui.Label("EnforceText", "", 16).Fill().NoWrap()
              .Bind("textEnforcementFilled", textEnforcementFilled);
        });
    ui.Button("QuestionBtn", "?", ButtonStyle::Grey).At(UiAlign::TopRight, -12, -12).Size(44, 44)
        .OnClick([this] { OnClickQuestionBtn(); });
    BuildEffects(ui);
    ui.Button("LevelUpBtn", "", ButtonStyle::Green).At(UiAlign::BottomLeft, 16, 88).Size(260, 66)
        .Bind("btnLevelUp", btnLevelUp).Bind("imgLevelUpBtnBackground", imgLevelUpBtnBackground)
        .Children([&] {
          ui.Label("Label", FrameText::Get(20044), Palette::kSmallSize).At(UiAlign::Top, 0, -2)
              .Size(240, 28).Bold().NoWrap();
          ui.Label("Price", "", Palette::kSmallSize).At(UiAlign::Bottom, 14, 4).Size(200, 28)
              .NoWrap().Bind("textLevelUpBtnPrice", textLevelUpBtnPrice).Children([&] {
                ui.Image("Currency", "icon_stone_purple").At(UiAlign::Left, 40, 0).Size(26, 26)
                    .Raycast(false).Bind("imgLevelUpCurrency", imgLevelUpCurrency);
              });
          // Takes the place of the price once the item is at its absolute cap; SetDescription
          // shows one or the other.
          ui.Label("Max", "MAX", Palette::kBodySize).Fill().Bold().Active(false)
              .Bind("goLevelUpBtnOff", goLevelUpBtnOff);
        });
    // The button has no OnClick of its own: level-ups come through onRepeat, and its false result
    // ends the holding. An OnClick added here as well could level twice for one tap.
    holdLevelUp = btnLevelUp->AddComponent<HoldToRepeat>();
    holdLevelUp->onRepeat = [this] { return OnClickLevelUpBtn(); };
    ui.Button("EnforcementBtn", FrameText::Get(20045), ButtonStyle::Blue)
        .At(UiAlign::BottomRight, -16, 88).Size(260, 66).OnClick([this] { OnClickEnforcementBtn(); })
        .Bind("btnEnforcement", btnEnforcement);
    ui.Button("CompoundBtn", FrameText::Get(20046), ButtonStyle::Blue)
        .At(UiAlign::BottomLeft, 16, 14).Size(170, 66).OnClick([this] { OnClickCompoundBtn(); })
        .Bind("btnCompound", btnCompound).Children([&] {
          // The shade ignores raycasts, so a press still reaches the button and the player gets
          // the refusal toast instead of silence.
          ui.Image("Off", "").Fill().Color(Palette::Shade()).Raycast(false)
              .Bind("goCompoundBtnActive0", goCompoundBtnActive[0]);
          ui.Object("On").Fill().Bind("goCompoundBtnActive1", goCompoundBtnActive[1]);
        });
    ui.Button("CompoundAllBtn", FrameText::Get(20047), ButtonStyle::Blue)
        .At(UiAlign::Bottom, 0, 14).Size(170, 66).BestFit(12, Palette::kBodySize).OnClick([this] { OnClickCompoundAllBtn(); })
        .Bind("btnCompoundAll", btnCompoundAll);
    ui.Button("EquipBtn", "", ButtonStyle::Gold).At(UiAlign::BottomRight, -16, 14).Size(170, 66)
        .OnClick([this] { OnClickEquipBtn(); }).Bind("goBtnEquipOn", goBtnEquipOn)
        .Bind("textBtnEquipOn", textBtnEquipOn).Children([&] {
          // As with the compound button, the shade only dims; Equip decides whether the press is
          // accepted.
          ui.Image("Off", "").Fill().Color(Palette::Shade()).Raycast(false)
              .Bind("goBtnEquipOff", goBtnEquipOff);
        });
  });
}

void Popup_EquipmentNew::BuildEffects(ScreenBuilder& ui) {
  // Builds one titled block of three bonus rows and binds its widgets to the arrays passed in. The
  // bind names join the prefix and the row number, such as textBuffPossessionNames0.
  auto rows = [&](const std::string& prefix, int title, float y,
                  std::array<engine::GameObject*, 3>& goes, std::array<engine::Text*, 3>& names,
                  std::array<engine::Text*, 3>& values, std::array<engine::Text*, 3>& nexts,
                  const std::string& bind) {
    ui.Label(prefix + "Title", FrameText::Get(title), Palette::kSmallSize)
        .At(UiAlign::TopLeft, 16, y).Size(300, 24).Bold().TextColor(Palette::Gold())
        .Align(engine::TextAnchor::MiddleLeft);
    for (int i = 0; i < 3; ++i) {
      std::string n = std::to_string(i);
      // Rows start 26 below the title and are 24 apart. With y at -142 they stand at -168, -192
      // and -216, so the block ends at -240, where the second one begins.
      ui.Object(prefix + n).At(UiAlign::TopLeft, 16, y - 26 - 24 * i).Size(532, 24)
          .Bind("go" + bind + n, goes[i]).Children([&] {
            ui.Label("Name", "", Palette::kSmallSize).At(UiAlign::Left).Size(260, 26).NoWrap()
                .Align(engine::TextAnchor::MiddleLeft).Bind("text" + bind + "Names" + n, names[i]);
            ui.Label("Value", "", Palette::kSmallSize).At(UiAlign::Left, 270, 0).Size(120, 26)
                .NoWrap().TextColor(Palette::Good()).Bind("text" + bind + "Values" + n, values[i]);
            ui.Label("Next", "", Palette::kSmallSize).At(UiAlign::Left, 400, 0).Size(130, 26)
                .NoWrap().TextColor(Palette::Info()).Bind("text" + bind + "ValuesNext" + n, nexts[i]);
          });
    }
  };
  // Both blocks stand clear of the level-up button below them.
  rows("Own", kOwnedEffect, -142, goBuffPossessions, textBuffPossessionNames,
       textBuffPossessionValues, textBuffPossessionValuesNext, "BuffPossession");
  // These rows stand at -266, -290 and -314 and end at -338. The level-up button's top is at 88 +
  // 66 = 154 from the bottom of the 500 high panel, which is -346, so 8 units remain; a fourth row
  // would not fit.
  rows("Equip", kEquippedEffect, -240, goBuffEquips, textBuffEquipNames, textBuffEquipValues,
       textBuffEquipValuesNext, "BuffEquip");
}

// Show calls this on every tab change, so the flag keeps a second set of cells from being added.
// Both tabs share the same cells, and RefreshItems gives them other ids.
void Popup_EquipmentNew::Init() {
  if (isInited) return;
  isInited = true;
  for (int i = 0; i < kCellCount; ++i) {
    auto* cell = ScreenBuilder::Make<UI_ItemBox>(cellParent_,
                                                 "Cell" + std::to_string(i));
    items.push_back(cell);
  }
}

// The gate and the modal opening belong to this overload only. Tab changes call the other one
// directly, so they neither ask the gate again nor open the modal twice.
void Popup_EquipmentNew::Show(bool isWeapon) {
  if (!PassGate()) return;
  OpenModal();
  Show(isWeapon ? E_InventoryItemType::weapon : E_InventoryItemType::horse);
}

void Popup_EquipmentNew::Show(E_InventoryItemType kind) {
  gameObject()->SetActive(true);
  Navigation_TopCanvas* top = Navigations::top();
  if (top) top->SetDisplayType(E_UiDisplayType::equip);
  type = kind;
  // Index 0 is the weapon tab and 1 the horse tab, in the same order as the numbers OnClickTab
  // receives.
  goButtonBackgrounds[0]->SetActive(kind == E_InventoryItemType::weapon);
  goButtonBackgrounds[1]->SetActive(kind == E_InventoryItemType::horse);
  bool newWeapon = false, newHorse = false;
  if (top)
    for (int id : top->newEquipments) {
      // The id range tells the kind: 205 marks the weapon tab and 312 the horse tab. The list is
      // only read here and is cleared on closing, so the marks stay through tab changes.
      newWeapon = newWeapon || id < 300;
      newHorse = newHorse || id > 300;
    }
  goTabAlarms[0]->SetActive(newWeapon);
  goTabAlarms[1]->SetActive(newHorse);
  // The cells have to exist before RefreshAll, which gives them ids and highlights the selected
  // one.
  Init();
  int equipped = 0;
  if (UserInfoManager::user())
    equipped = kind == E_InventoryItemType::horse ? UserInfoManager::inventory().equippedHorse
                                                  : UserInfoManager::inventory().equippedWeapon;
  // An equipped id of 0 means nothing of this kind is worn, or there is no user, and the first
  // item is selected instead.
  nowSelectedType = equipped ? equipped : EquipmentRules::FirstId(kind);
  RefreshAll();
}

void Popup_EquipmentNew::OnClickTab(int num) {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  if (num == 0) {
    Show(E_InventoryItemType::weapon);
    return;
  }
  // The weapon tab has no lock. A missing LimitationManager counts as locked for horses, so the
  // player gets the limit toast and the current tab stays.
  LimitationManager* limits = LimitationManager::Instance();
  if (limits && limits->equipHorse)
    Show(E_InventoryItemType::horse);
  else if (PopupManager* popups = PopupManager::Instance())
    popups->ToastForLimit(kTabLocked);
}

// The cells are refreshed before the description because SetDescription finds the cell to
// highlight by its idx. Passing nowRank back in keeps the selection: with a first id of 201, item
// 207 gives rank 7 and 201 + 7 - 1 = 207 again.
void Popup_EquipmentNew::RefreshAll() {
  if (Navigation_TopCanvas* top = Navigations::top()) top->Refresh();
  RefreshSum();
  RefreshItems();
  SetDescription(nowRank());
}

// Builds rich text from the three sums. Names and values are paired by index, so sums has to be in
// the order of OwnStats for the same kind.
std::string Popup_EquipmentNew::SumLine(E_InventoryItemType kind, const std::array<float, 3>& sums) {
  std::array<E_Status, 3> stats = EquipmentRules::OwnStats(kind);
  std::string line = "<color=#F0CE67>" + FrameText::Get(kOwnedEffect) + "</color>   ";
  for (int i = 0; i < 3; ++i) {
    // The colour tag opened here is closed by the next line, which also adds the gap between stats
    // but none after the last.
    line += StatName(stats[i]) + " <color=#2EFC24>" + StatValue(stats[i], sums[i]);
    line += i < 2 ? " </color>   " : " </color>";
  }
  return line;
}

void Popup_EquipmentNew::RefreshSum() {
  // The zeros stay when there is no StatusManager, so the line still lists the stats.
  std::array<float, 3> sums{0, 0, 0};
  if (StatusManager::Exists())
    sums = type == E_InventoryItemType::horse ? StatusManager::Instance()->GetSumByHorseTotal()
                                              : StatusManager::Instance()->GetSumByWeaponTotal();
  textBuffTotal->SetText(SumLine(type, sums));
}

void Popup_EquipmentNew::RefreshItems() {
  int first = EquipmentRules::FirstId(type);
  // Relies on the ids of a kind being consecutive: with a first id of 201 the twenty cells show
  // 201 to 220.
  for (int i = 0; i < static_cast<int>(items.size()); ++i) items[i]->SetWeapon(first + i);
}

// Fills both bonus blocks from the level table, with the current value beside that of the next
// level. An item without an entry comes in as level 0, so its next column shows level 1.
void Popup_EquipmentNew::SetEffects(int level, int absoluteCap) {
  EquipmentRules::LevelRow now = EquipmentRules::GetLevelRow(nowIdx(), level);
  EquipmentRules::LevelRow next = EquipmentRules::GetLevelRow(nowIdx(), level + 1);
  bool atCap = level >= absoluteCap;
  // Below the cap the next level decides which rows are visible, so a bonus that starts at that
  // level already appears. At the cap there is no next level to go by, and the current row
  // decides.
  const EquipmentRules::LevelRow& kinds = atCap ? now : next;
  auto fill = [&](const std::array<E_Status, 3>& stats, const std::array<int, 3>& shown,
                  const std::array<float, 3>& values, const std::array<float, 3>& nextValues,
                  std::array<engine::GameObject*, 3>& goes, std::array<engine::Text*, 3>& names,
                  std::array<engine::Text*, 3>& texts, std::array<engine::Text*, 3>& nexts) {
    for (int i = 0; i < 3; ++i) {
      // A kind of 0 marks an unused slot and hides the whole row; its texts are still written but
      // not seen.
      goes[i]->SetActive(shown[i] != 0);
      names[i]->SetText(StatName(stats[i]));
      texts[i]->SetText("+" + StatValue(stats[i], values[i]));
      nexts[i]->SetText(atCap ? "MAX" : "+" + StatValue(stats[i], nextValues[i]));
    }
  };
  fill(EquipmentRules::OwnStats(type), kinds.ownKinds, now.own, next.own, goBuffPossessions,
       textBuffPossessionNames, textBuffPossessionValues, textBuffPossessionValuesNext);
  fill(EquipmentRules::EquipStats(type), kinds.equipKinds, now.equip, next.equip, goBuffEquips,
       textBuffEquipNames, textBuffEquipValues, textBuffEquipValuesNext);
}

// Selects the item of this rank within the current tab and redraws the whole right-hand panel. It
// changes nothing in the record, so it also serves plain selection.
void Popup_EquipmentNew::SetDescription(int rank) {
  nowSelectedType = EquipmentRules::FirstId(type) + rank - 1;
  for (UI_ItemBox* cell : items) cell->SetHighLight(cell->idx == nowIdx());
  const EquipmentInfo* entry =
      UserInfoManager::user() ? UserInfoManager::inventory().GetInventoryItem(type, nowIdx())
                              : nullptr;
  // Without a user or an entry, level, copies and stars count as 0, and the item is still
  // described.
  int level = entry ? entry->level : 0;
  int copies = entry ? entry->count : 0;
  int step = entry ? entry->enforcement : 0;
  EquipmentRules::Step caps = EquipmentRules::GetStep(entry, nowIdx());
  selectedItem->SetWeapon(nowIdx());
  // The highlight marks the choice in the grid; the large tile always shows the chosen item and
  // needs none.
  selectedItem->SetHighLight(false);
  textItemName->SetText(ItemName(nowIdx()));
  textItemRank->SetText("Rank " + std::to_string(rank));
  const auto grades = Palette::Grades();
  textItemRank->SetColor(StyleManager::PickByGrade(
      std::vector<engine::Color>(grades.begin(), grades.end()), EquipmentRules::GetEquipmentGrade(rank)));
  imgEnforcementFilled->SetFillAmount(EquipmentRules::UpgradeFill(copies, caps.price, step));
  // At full enforcement there is no next price, so only the copies are shown: 3 instead of 3/5.
  textEnforcementFilled->SetText(step >= EquipmentRules::kMaxEnforcement
                                     ? std::to_string(copies)
                                     : std::to_string(copies) + "/" + std::to_string(caps.price));
  // The top rank has nothing above it to combine into, so it stays dimmed however many copies are
  // held.
  bool canCompound = rank < EquipmentRules::kRankCount && copies >= EquipmentRules::kCompoundCopies;
  goCompoundBtnActive[0]->SetActive(!canCompound);
  goCompoundBtnActive[1]->SetActive(canCompound);
  // Shows the level against the present cap, such as 12/50. The MAX label below goes by
  // absoluteCap instead, so an item at its present cap but under the absolute one still shows a
  // price.
  textItemLevel->SetText(FrameText::Get(
      kLevelFormat, {std::to_string(level) + "/" + std::to_string(caps.cap)}));
  EquipmentRules::LevelRow row = EquipmentRules::GetLevelRow(nowIdx(), level);
  bool belowTop = level < caps.absoluteCap;
  textLevelUpBtnPrice->gameObject()->SetActive(belowTop);
  goLevelUpBtnOff->SetActive(!belowTop);
  textLevelUpBtnPrice->SetText(
      BigNumber::GetBigIntegerStringForKorean(BigInteger(row.currencyValue)));
  // A row with currency type 0 names no currency, and the icon keeps its last sprite.
  if (row.currencyType)
    imgLevelUpCurrency->SetSprite(UI_ItemCell::IconOf(static_cast<E_InventoryItem>(row.currencyType)));
  int equipped = 0;
  if (UserInfoManager::user())
    equipped = type == E_InventoryItemType::horse ? UserInfoManager::inventory().equippedHorse
                                                  : UserInfoManager::inventory().equippedWeapon;
  // The id alone is not enough: the entry also has to exist and be on before the button reads as
  // equipped.
  bool isEquipped = entry && entry->isOn() && equipped == nowIdx();
  textBtnEquipOn->SetText(FrameText::Get(isEquipped ? kEquippedLabel : kEquipLabel));
  // Dimmed in two cases: the item is already worn, or there is no entry that is on to wear.
  goBtnEquipOff->SetActive(isEquipped || !entry || !entry->isOn());
  SetEffects(level, caps.absoluteCap);
}

void Popup_EquipmentNew::OnClickItemBtn(int idx) {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  // Drops the kind from the id, so 207 and 307 both give 7, and the current tab supplies the kind
  // again. A cell's idx therefore has to belong to the open tab.
  SetDescription(idx % 100);
}

// Runs once for a tap and again for each repeat while the button is held. A missing record also
// returns false, so holding ends there too.
bool Popup_EquipmentNew::OnClickLevelUpBtn() {
  UserInfo* record = EquipmentRecord();
  if (!record) return false;
  int refusal = EquipmentRules::LevelUp(*record, nowIdx());
  if (refusal) {
    // Only a missing item gets the tap sound; other refusals show just their toast.
    if (refusal == EquipmentRules::kNotOwned) SoundManager::Sfx(E_Sound::Effect_Tap);
    EquipmentToast(refusal);
    return false;
  }
  EquipmentToast(kLevelUpDone);
  SoundManager::Sfx(E_Sound::Effect_LevelUp);
  // Redraws after each step, so during a hold the price and level on screen keep up with the
  // record.
  RefreshAll();
  return true;
}

void Popup_EquipmentNew::OnClickEnforcementBtn() {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  UserInfo* record = EquipmentRecord();
  if (!record) return;
  // A nonzero result is the text id of the refusal, and the view is left as it was. Success shows
  // no toast; the redrawn stars and copies tell it.
  if (int refusal = EquipmentRules::Enforce(*record, nowIdx())) {
    EquipmentToast(refusal);
    return;
  }
  RefreshAll();
}

void Popup_EquipmentNew::OnClickCompoundBtn() {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  UserInfo* record = EquipmentRecord();
  if (!record) return;
  // Zero means the copies were combined. On a refusal the method returns before the success toast
  // and the redraw.
  if (int refusal = EquipmentRules::Compound(*record, nowIdx())) {
    EquipmentToast(refusal);
    return;
  }
  EquipmentToast(kCompoundDone);
  RefreshAll();
}

void Popup_EquipmentNew::OnClickCompoundAllBtn() {
  UserInfo* record = EquipmentRecord();
  if (!record) return;
  // Works on the open tab's kind only and returns the ids that were combined; an empty list means
  // no item qualified.
  std::vector<int> combined = EquipmentRules::CompoundAll(*record, type);
  // Each combined id is matched to its cell by idx, and the animation starts before RefreshAll
  // sets the cells again.
  for (int id : combined)
    for (UI_ItemBox* cell : items)
      if (cell->idx == id) cell->PlayCompoundAni();
  EquipmentToast(combined.empty() ? kNothingToCompound : kCompoundAllDone);
  SoundManager::Sfx(E_Sound::Effect_Tap);
  RefreshAll();
}

void Popup_EquipmentNew::OnClickEquipBtn() {
  UserInfo* record = EquipmentRecord();
  if (!record) return;
  if (int refusal = EquipmentRules::Equip(*record, nowIdx())) {
    EquipmentToast(refusal);
    return;
  }
  // The equip sound comes after the rules have accepted, so a refusal gives only its toast.
  SoundManager::Sfx(type == E_InventoryItemType::horse ? E_Sound::Effect_EquipHorse
                                                       : E_Sound::Effect_EquipWeapon);
  EquipmentToast(kEquipped);
  RefreshAll();
}

void Popup_EquipmentNew::OnClickQuestionBtn() {
  if (UI_TempInfo* help = UI_TempInfo::Instance()) help->ShowEquipment(nullptr);
}

// Also the back key's path, so the cleanup below happens whichever way the player leaves.
void Popup_EquipmentNew::OnClickCloseBtn() {
  // Holding has to stop first, or a repeat could still level the item while the popup closes.
  if (holdLevelUp) holdLevelUp->StopHoldRoutine();
  Navigation_TopCanvas* top = Navigations::top();
  if (top) {
    // The new items count as seen once the popup closes, whichever tabs were opened. The list is
    // emptied before RefreshAlarm so that the alarm is worked out without them.
    top->newEquipments.clear();
    top->RefreshAlarm(E_Alarm::equipmentOpen);
  }
  if (top) {
    top->Refresh();
    top->RefreshEquipment();
    // Undoes the equip display that Show set on the top bar.
    top->SetDisplayType(E_UiDisplayType::stage);
  }
  // Runs on every close, even when nothing was changed.
  if (StatusManager::Exists()) StatusManager::Instance()->UpdateStatus();
  CloseModal();
}
