/*
 * Runs a popup of three tabs in which training and growth share one set of rows and stamps have a
 * panel of their own. A tab press goes through a lock test to the matching Show method, which
 * switches the panels and the reset button and refills what is visible. The reset button's active
 * state doubles as the mark of the growth tab, so it has to be set before RefreshStatPoint runs.
 * Purchases and resets follow TrainingRules, and Close brings the stats and the top bar up to
 * date.
 */
#include "screens/growth/Popup_Training.h"

#include "app/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/UI_TempInfo.h"
#include "player/LimitationManager.h"
#include "player/NeighbourServices.h"
#include "player/StatusManager.h"
#include "player/TrainingRules.h"
#include "player/UserInfoManager.h"
#include "screens/growth/GachaScreens.h"
#include "screens/growth/GrowthText.h"
#include "screens/growth/Popup_InventoryQuestion.h"
#include "screens/growth/UI_StampPanel.h"
#include "screens/growth/UI_TrainingItem.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

void ToastText(int textIdx) {
  if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(textIdx);
}

// The flag is passed as a pointer to member, so one helper serves every lock. Without a
// LimitationManager the answer is false, which keeps the tabs locked.
bool TrainingUnlocked(bool LimitationManager::*flag) {
  LimitationManager* limits = LimitationManager::Instance();
  return limits && limits->*flag;
}

void SetTopBar(E_UiDisplayType type) {
  if (Navigation_TopCanvas* top = Navigations::top()) top->SetDisplayType(type);
}

}  // namespace

void Popup_Training::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  // Clear of the top bar's currency strip, which stands over this popup.
  ui.Panel("Window").At(UiAlign::Center, 0, -42).Size(1200, 630).Title(FrameText::Get(40001))
      .Children([&] {
        ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -8, -8).Size(52, 52)
            .Icon("icon_close", 30)
            .OnClick([this] { Close(); }).Bind("closeBtn", closeBtn);
        ui.Button("QuestionBtn", "?", ButtonStyle::Grey).At(UiAlign::TopRight, -70, -8)
            .Size(52, 52).OnClick([this] { OnClickQuestionBtn(); });
        ui.Row("Tabs").At(UiAlign::TopLeft, 24, -72).Size(540, 60).Spacing(12).Children([&] {
          // The order here is the tab number that OnClickTabBtn, SetTabBtn and the binding names
          // use: 0 training, 1 growth, 2 stamp.
          const int labels[] = {40001, GrowthText::kGrowthTab, GrowthText::kStampTab};
          for (int i = 0; i < 3; ++i) {
            std::string n = std::to_string(i);
            ui.Button("Tab" + n, FrameText::Get(labels[i]), ButtonStyle::Blue).Size(168, 56)
                .OnClick([this, i] { OnClickTabBtn(i); }).Bind("tabBtns" + n, tabBtns[i])
                .Children([&] {
                  ui.Image("Mark").At(UiAlign::Bottom, 0, -6).Size(150, 6)
                      .Color(Palette::Gold()).Raycast(false).Bind("tabs" + n, tabs[i]);
                  // The training tab has no alarm, so the indices shift by one: tab 1 owns
                  // goAlarms[0] and tab 2 goAlarms[1].
                  if (i > 0)
                    ui.Image("Alarm", "badge").At(UiAlign::TopRight, 6, 6).Size(24, 24)
                        .Raycast(false).Active(false).Bind("goAlarms" + std::to_string(i - 1),
                                                           goAlarms[i - 1]);
                });
          }
        });
        ui.Label("StatPoint", "", Palette::kSmallSize).At(UiAlign::TopRight, -250, -76)
            .Size(300, 48).Align(engine::TextAnchor::MiddleRight).Bind("textStatPoint", textStatPoint);
        ui.Button("InitBtn", FrameText::Get(GrowthText::kReset), ButtonStyle::Red)
            .At(UiAlign::TopRight, -24, -72).Size(200, 56).OnClick([this] { OnClickInitBtn(); })
            .Bind("goInitBtn", goInitBtn);
        // Two cells of 568 with a gap of 6 take 1142 of the 1150 width, and four rows of 110 with
        // three gaps take 458 of the 464 height, so the eight rows just fit.
        ui.Grid("TrainingPanel", 568, 110).At(UiAlign::Bottom, 0, 20).Size(1150, 464).Spacing(6)
            .Bind("goTrainingPanel", goTrainingPanel).Children([&] {
              for (int i = 0; i < kRowCount; ++i)
                items[i] = ui.Widget<UI_TrainingItem>("Item" + std::to_string(i)).object()
                               ->GetComponent<UI_TrainingItem>();
            });
        // It takes the same place and size as the training grid, so the Show methods must keep one
        // of the two inactive.
        ui.Widget<UI_StampPanel>("StampPanel").At(UiAlign::Bottom, 0, 20).Size(1150, 464)
            .Active(false).Bind("goStampPanel", goStampPanel).Bind("stampPanel", stampPanel);
      });
  for (UI_TrainingItem* item : items) item->owner = this;
  if (stampPanel) stampPanel->owner = this;
}

// The popup opens on the training tab whatever was open before. SetTutorial comes after
// ShowTraining because attackBtn gives a target only once isTraining is set.
void Popup_Training::Show() {
  if (!PassGate()) return;
  OpenModal({.tap = true});
  ShowTraining();
  NeighbourServices::ruleScreens().SetTutorial();
  RefreshAlarm();
}

void Popup_Training::OnClickTabBtn(int num) {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  if (num == 2) {
    // A locked tab shows a toast and returns before any state changes, so the current tab stays as
    // it was and the tutorial is not updated.
    if (!TrainingUnlocked(&LimitationManager::stamp)) {
      if (PopupManager* popups = PopupManager::Instance()) popups->ToastForLimit(kStampLockedGate);
      return;
    }
    isTraining = false;
    ShowStamp();
  } else if (num == 1) {
    if (!TrainingUnlocked(&LimitationManager::growth)) {
      if (PopupManager* popups = PopupManager::Instance()) popups->ToastForLimit(kGrowthLockedGate);
      return;
    }
    // ShowGrowth and ShowStamp leave isTraining alone, so it is cleared here before they run.
    // ShowTraining sets it itself.
    isTraining = false;
    ShowGrowth();
  } else {
    ShowTraining();
  }
  NeighbourServices::ruleScreens().SetTutorial();
}

void Popup_Training::ShowTraining() {
  SetTopBar(E_UiDisplayType::training);
  isTraining = true;
  goTrainingPanel->SetActive(true);
  goStampPanel->SetActive(false);
  goInitBtn->SetActive(false);
  SetTabBtn(0);
  criticalMaxLevel = TrainingRules::CriticalMaxLevel();
  bool fatalLocked = TrainingRules::IsFatalLocked();
  const auto& kinds = TrainingRules::TrainingKinds();
  // Every row is switched on again because ShowGrowth may have hidden some. TrainingKinds must
  // hold at least kRowCount entries, as it is read without a size test. Only rows 6 and 7 can be
  // marked locked, and only while IsFatalLocked holds.
  for (int i = 0; i < kRowCount; ++i) {
    items[i]->gameObject()->SetActive(true);
    items[i]->Set(kinds[i], true, i >= 6 && fatalLocked);
  }
  RefreshStatPoint();
}

void Popup_Training::ShowGrowth() {
  SetTopBar(E_UiDisplayType::training);
  goTrainingPanel->SetActive(true);
  goStampPanel->SetActive(false);
  goInitBtn->SetActive(true);
  SetTabBtn(1);
  const auto& kinds = TrainingRules::GrowthKinds();
  // Growth may have fewer kinds than there are rows. With six kinds, rows 0 to 5 are filled and
  // rows 6 and 7 are hidden.
  for (int i = 0; i < kRowCount; ++i) {
    bool used = i < static_cast<int>(kinds.size());
    items[i]->gameObject()->SetActive(used);
    if (used) items[i]->Set(kinds[i], false, false);
  }
  RefreshStatPoint();
}

void Popup_Training::ShowStamp() {
  SetTabBtn(2);
  goTrainingPanel->SetActive(false);
  goInitBtn->SetActive(false);
  goStampPanel->SetActive(true);
  stampPanel->Show();
  RefreshStatPoint();
}

void Popup_Training::SetTabBtn(int num) {
  for (int i = 0; i < 3; ++i) tabs[i]->SetActive(i == num);
}

void Popup_Training::RefreshStatPoint() {
  const UserInfo::User* user = UserInfoManager::user();
  // activeSelf tells whether growth is the chosen tab even while the popup itself is inactive. On
  // the other tabs the label is hidden, though its text is still updated when a user exists.
  bool growth = goInitBtn->activeSelf();
  textStatPoint->gameObject()->SetActive(growth);
  if (user) textStatPoint->SetText(FrameText::Get(GrowthText::kStatPoints,
                                                  {std::to_string(user->statPointCount)}));
}

// The growth dot needs at least one unspent point; the stamp dot needs the stamp feature unlocked
// and an empty stamp space. While growth shows, the point label is refreshed too, so one call
// after points change covers both.
void Popup_Training::RefreshAlarm() {
  const UserInfo::User* user = UserInfoManager::user();
  goAlarms[0]->SetActive(user && user->statPointCount > 0);
  goAlarms[1]->SetActive(TrainingUnlocked(&LimitationManager::stamp) && UserInfoManager::Instance() &&
                         UserInfoManager::training().IsExistEmptyStampSpace());
  if (goInitBtn && goInitBtn->activeSelf()) RefreshStatPoint();
}

// Nothing is reset here: OnInit runs only as the question's callback, and without a question popup
// the press does nothing more.
void Popup_Training::OnClickInitBtn() {
  SoundManager::Sfx(E_Sound::Effect_Tap);
  // The question shows the reset's diamonds as a cell.
  if (Popup_InventoryQuestion* question = GachaScreens::InventoryQuestion())
    question->ShowLevelupInit([this] { OnInit(); });
}

// ResetGrowth decides and pays in one call. Both refusals toast and leave the rows untouched; only
// Done refreshes the top bar and redraws the rows from the reset levels.
void Popup_Training::OnInit() {
  switch (TrainingRules::ResetGrowth()) {
    case TrainingRules::ResetResult::Nothing: ToastText(kNothingToReset); return;
    case TrainingRules::ResetResult::CannotPay: ToastText(kNoDiamonds); return;
    case TrainingRules::ResetResult::Done: break;
  }
  NeighbourServices::screens().RefreshTopBar();
  ShowGrowth();
}

// The callback is stored before the help opens, so it is in place whenever the help closes. It
// holds a handle to the panel and not this popup, and the handle is tested before use.
void Popup_Training::OnClickQuestionBtn() {
  // The help's close brings the stamp glow back (the panel may be gone by then).
  UI_TempInfo::restoreTrainingGlow = [panel = engine::Handle<UI_StampPanel>(stampPanel)] {
    if (panel) panel->SetPlasma(true);
  };
  if (UI_TempInfo* info = UI_TempInfo::Instance()) info->ShowTraining();
  if (stampPanel) stampPanel->SetPlasma(false);
}

// The stats are recomputed and the training alarm is refreshed here even if nothing was bought,
// and the top bar goes back to its stage layout before the modal closes.
void Popup_Training::Close() {
  if (Navigation_TopCanvas* top = Navigations::top()) top->RefreshAlarm(E_Alarm::training);
  if (StatusManager* status = StatusManager::Instance()) status->UpdateStatus();
  SetTopBar(E_UiDisplayType::stage);
  CloseModal();
}

engine::Transform* Popup_Training::attackBtn() const {
  if (!isTraining || !items[0]) return nullptr;
  return &items[0]->activeBtn->transform();
}
