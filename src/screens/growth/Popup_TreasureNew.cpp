/*
 * Lists the treasures or the books in one set of reused rows and carries out the level-up,
 * exchange and sale that a row asks for. Each action fetches the user record, lets TreasureRules
 * decide and change it, shows a toast for a refusal, and redraws the rows after a change. The
 * chosen kind is kept in type, which RefreshItems turns into item ids. The rows are made at the
 * first showing, after Build has supplied the scroll content.
 */
#include "screens/growth/Popup_TreasureNew.h"

#include "screens/growth/GrowthTabStrip.h"

#include "app/SoundManager.h"
#include "engine/GameObject.h"
#include "frame/E_Alarm.h"
#include "frame/FrameText.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Question.h"
#include "player/E_Quest.h"
#include "player/NeighbourServices.h"
#include "player/StatusManager.h"
#include "player/TreasureRules.h"
#include "player/UserInfoManager.h"
#include "screens/growth/UI_TreasureBox.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

void TreasureToast(int textId) {
  if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(textId);
}

UserInfo* TreasureRecord() {
  return UserInfoManager::Instance() ? UserInfoManager::Instance()->userInfo() : nullptr;
}

}  // namespace

// The first instance keeps the slot; a second one does not replace it, and OnDestroy clears the
// slot only for the instance that holds it.
void Popup_TreasureNew::Awake() {
  if (!instance_) instance_ = this;
}

void Popup_TreasureNew::OnDestroy() {
  ModalScreen::OnDestroy();
  if (instance_ == this) instance_ = nullptr;
}

void Popup_TreasureNew::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center, 0, -20).Size(1232, 640).Title(FrameText::Get(117052))
      .Children([&] {
        GrowthTabStrip::Build(ui, 30021, [this](int tab) { OnClickTab(tab); }, btnTabs,
                              goButtonBackgrounds, goTabAlarms);
        ui.Button("CloseBtn", "", ButtonStyle::Grey).At(UiAlign::TopRight, -8, -6).Size(52, 52)
            .Icon("icon_close", 28).OnClick([this] { OnClickCloseBtn(); });
        ScreenNode list = ui.ScrollView("List").At(UiAlign::Top, 0, -76).Size(1180, 548).Spacing(4);
        rtScrollContentsParent = &list.content()->transform();
        ui.NoteBinding("rtScrollContentsParent", list.object());
      });
}

// isInited stops a second showing from adding the rows again. One row more than kShownRows is
// made, and RefreshItems keeps that one hidden.
void Popup_TreasureNew::Init() {
  if (isInited) return;
  isInited = true;
  engine::GameObject* parent = rtScrollContentsParent->gameObject();
  for (int i = 0; i < kRowCount; ++i)
    items.push_back(ScreenBuilder::Make<UI_TreasureBox>(parent, "Row" + std::to_string(i)));
}

// The opening is reported to the quests once here and not in the overload below, which tab presses
// use as well. The screen starts on treasures each time.
void Popup_TreasureNew::Show() {
  if (!PassGate()) return;
  OpenModal();
  NeighbourServices::quests().SetQuestData(E_Quest::openTreasure, 1);
  Show(E_InventoryItemType::treasure);
  RefreshAlarms();
}

// type must be set before RefreshItems, which reads it for the ids and the maximum test, and Init
// must come between them so that there are rows to fill.
void Popup_TreasureNew::Show(E_InventoryItemType kind) {
  gameObject()->SetActive(true);
  type = kind;
  goButtonBackgrounds[0]->SetActive(kind == E_InventoryItemType::treasure);
  goButtonBackgrounds[1]->SetActive(kind == E_InventoryItemType::book);
  Init();
  RefreshItems();
}

void Popup_TreasureNew::OnClickTab(int num) {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  Show(num == 0 ? E_InventoryItemType::treasure : E_InventoryItemType::book);
}

void Popup_TreasureNew::RefreshItems() {
  if (!UserInfoManager::user()) return;
  bool allMax = UserInfoManager::inventory().IsMaxAll(type);
  // Ids are consecutive within a group, so the eight shown rows are 401 to 408 for treasures and
  // 501 to 508 for books. Whether the whole group is maxed is found once and given to each shown
  // row.
  int first = type == E_InventoryItemType::treasure ? 401 : 501;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    items[i]->gameObject()->SetActive(i < kShownRows);
    if (i < kShownRows) items[i]->SetTreasure(first + i, allMax, type);
  }
  RefreshAlarms();
}

void Popup_TreasureNew::RefreshAlarms() {
  if (!UserInfoManager::user()) return;
  goTabAlarms[0]->SetActive(UserInfoManager::inventory().IsExistTreasure(E_InventoryItemType::treasure));
  goTabAlarms[1]->SetActive(UserInfoManager::inventory().IsExistTreasure(E_InventoryItemType::book));
}

// The return value says whether a try took place, not whether it worked: a try that fails by
// chance returns true with success false. On a refusal success is left unwritten, so a caller may
// read it only after true.
bool Popup_TreasureNew::OnClickLevelUpBtn(int idx, bool& success) {
  UserInfo* record = TreasureRecord();
  if (!record) return false;
  TreasureRules::Result result = TreasureRules::LevelUp(*record, idx);
  if (result.refusal) {
    TreasureToast(result.refusal);
    return false;
  }
  success = result.success;
  SoundManager::Sfx(success ? E_Sound::Effect_LevelUp : E_Sound::Effect_Tap);
  TreasureToast(success ? TreasureRules::kTrySucceeded : TreasureRules::kTryRefused);
  RefreshItems();
  // A failed try does not end holding; the next one finds no copy or the maximum.
  return true;
}

void Popup_TreasureNew::OnClickCompoundBtn(int idx) {
  UserInfo* record = TreasureRecord();
  if (!record) return;
  TreasureRules::Result result = TreasureRules::Exchange(*record, idx);
  if (result.refusal) {
    TreasureToast(result.refusal);
    return;
  }
  // The animation plays on the row that receives the copy, not on the one pressed. GetBox gives
  // null when that item has no visible row, and the exchange still stands.
  if (UI_TreasureBox* box = GetBox(result.target)) box->SetAniSwap();
  TreasureToast(TreasureRules::kExchanged);
  SoundManager::Sfx(E_Sound::Effect_Tap);
  RefreshItems();
}

void Popup_TreasureNew::OnClickSellBtn(int idx) {
  UserInfo* record = TreasureRecord();
  Popup_Question* question = PopupManager::question();
  if (!record || !question) return;
  // An item without an entry counts as zero copies. The count is only used to word the question;
  // the sale itself is worked out by Sell on confirmation.
  const EquipmentInfo* entry = record->inventory.GetInventoryItem(TreasureRules::KindOf(idx), idx);
  int copies = entry ? entry->count : 0;
  std::string unit = std::to_string(static_cast<long long>(TreasureRules::UnitPrice()));
  std::string text = FrameText::Get(kSaleQuestion, {unit, std::to_string(TreasureRules::SalePrice(copies))});
  question->Show(text, 0, 0, 0,
                 [this, idx] {
                   // The answer comes later, so the record is fetched again instead of capturing
                   // the pointer from above. Sell can still refuse if things changed while the
                   // question was open.
                   UserInfo* current = TreasureRecord();
                   if (!current) return;
                   TreasureRules::Result sold = TreasureRules::Sell(*current, idx);
                   if (sold.refusal) {
                     TreasureToast(sold.refusal);
                     return;
                   }
                   if (Navigation_TopCanvas* top = Navigations::top()) top->Refresh();
                   RefreshItems();
                 },
                 nullptr, nullptr);
}

// Hidden rows are skipped because their idx does not stand for an item on screen. The result can
// be null, so callers test it.
UI_TreasureBox* Popup_TreasureNew::GetBox(int idx) {
  for (UI_TreasureBox* box : items)
    if (box->gameObject()->activeSelf() && box->idx == idx) return box;
  return nullptr;
}

void Popup_TreasureNew::OnClickCloseBtn() {
  // Holding is stopped on every row before anything else, so no row goes on trying once the screen
  // is closed. The stats are then recomputed once for all the level-ups made.
  for (UI_TreasureBox* box : items) box->StopHoldRoutine();
  if (Navigation_TopCanvas* top = Navigations::top()) top->RefreshAlarm(E_Alarm::treasureOpen);
  if (StatusManager::Exists()) StatusManager::Instance()->UpdateStatus();
  CloseModal();
}
