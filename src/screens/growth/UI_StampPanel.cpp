/*
 * Runs the stamp page: pick a tab, pick a slot, lock boxes and re-roll the rest. nowSelectedTab
 * and nowSelectedSlot are the shared state, and the record lookups and StampRules calls use that
 * pair. OnClickSlot is the central redraw; Show, a tab change and a finished re-roll all go
 * through it, and it ends in RefreshBtn for the price. Build has to come before Show, since it
 * creates the widgets and gives each box its owner.
 */
#include "screens/growth/UI_StampPanel.h"

#include "data/DatabaseTraining/StampData.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/Navigation_TopCanvas.h"
#include "frame/Navigations.h"
#include "frame/PopupManager.h"
#include "frame/Popup_Question.h"
#include "player/NeighbourServices.h"
#include "player/StampRules.h"
#include "player/UserInfoManager.h"
#include "screens/growth/GrowthPopups.h"
#include "screens/growth/Popup_StampInfo.h"
#include "screens/growth/GrowthText.h"
#include "screens/growth/Popup_Training.h"
#include "screens/growth/UI_StampBox.h"
#include "frame/FrameText.h"
#include "ui/HoldToRepeat.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"

namespace {

void StampToast(int textIdx) {
  if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(textIdx);
}

}  // namespace

void UI_StampPanel::Build(ScreenBuilder& ui) {
  ui.Row("Pages").At(UiAlign::TopLeft, 0, 0).Size(1150, 56).Spacing(8).Children([&] {
    for (int i = 0; i < kPageCount; ++i) {
      std::string n = std::to_string(i);
      ui.Button("Page" + n, std::to_string(i + 1), ButtonStyle::Blue).Size(120, 52)
          .OnClick([this, i] { OnClickTab(i); }).Children([&] {
            ui.Image("On").At(UiAlign::Bottom, 0, -5).Size(100, 5).Color(Palette::Gold())
                .Raycast(false).Bind("goTab" + n, goTab[i]);
          });
    }
  });
  ui.Column("Slots").At(UiAlign::TopLeft, 0, -70).Size(230, 400).Spacing(8).Children([&] {
    for (int i = 0; i < kSlotCount; ++i) {
      std::string n = std::to_string(i);
      ui.Button("Slot" + n, "", ButtonStyle::Grey).Size(230, 72).OnClick([this, i] { OnClickSlot(i); })
          .Bind("goToggleNames" + n, goToggleNames[i]).Children([&] {
            ui.Image("On").At(UiAlign::Left, 4, 0).Size(8, 56).Color(Palette::Gold())
                .Raycast(false).Active(false).Bind("goToggleOns" + n, goToggleOns[i]);
            ui.Image("Lock", "icon_lock").At(UiAlign::Right, -10, 0).Size(30, 30).Raycast(false)
                .Active(false).Bind("goToggleLocks" + n, goToggleLocks[i]);
          });
      goToggleNames[i]->SetText(FrameText::Get(GrowthText::kStampSlot, {std::to_string(i + 1)}));
    }
  });
  ui.Grid("Boxes", 262, 108).At(UiAlign::TopLeft, 260, -70).Size(800, 230).Children([&] {
    for (int i = 0; i < kBoxCount; ++i)
      stampBoxes[i] = ui.Widget<UI_StampBox>("Box" + std::to_string(i)).object()
                          ->GetComponent<UI_StampBox>();
  });
  ui.Image("Plasma", "panel").At(UiAlign::TopLeft, 250, -62).Size(810, 246)
      .Color({0.3f, 0.6f, 1, 0.08f}).Raycast(false).Bind("goPlasma", goPlasma);
  ui.Button("ChangeBtn", "", ButtonStyle::Gold).At(UiAlign::TopLeft, 520, -330).Size(280, 84)
      .Bind("changeBtn", changeBtn).Children([&] {
        ui.Image("On", "glow_gold").Fill(-4).Raycast(false).Bind("goChangeBtns1", goChangeBtns[1]);
        ui.Image("Dice", "icon_dice").At(UiAlign::Left, 20, 0).Size(48, 48).Raycast(false);
        ui.Label("Price", "", Palette::kBodySize).Fill(76, 8, 12, 8).Bold().TextColor(Palette::Ink())
            .Bind("textChangePrice", textChangePrice);
        ui.Image("Off").Fill().Color(Palette::Shade()).Raycast(false).Active(false)
            .Bind("goChangeBtns0", goChangeBtns[0]);
      });
  ui.Button("InfoBtn", "?", ButtonStyle::Grey).At(UiAlign::TopLeft, 820, -346).Size(56, 56)
      .OnClick([this] { OnClickInfoBtn(); });
  // A box reports taps through this pointer and ignores them while it is null, so locking depends
  // on this loop.
  for (UI_StampBox* box : stampBoxes) box->owner = this;
  // Holding the dice button re-rolls on until a refusal or a question.
  changeBtn->AddComponent<HoldToRepeat>()->onRepeat = [this] { return OnClickChangeBtn(); };
}

void UI_StampPanel::Show() {
  if (Navigation_TopCanvas* top = Navigations::top()) top->SetDisplayType(E_UiDisplayType::stamp);
  const UserInfo::User* user = UserInfoManager::user();
  // The highest open slot, counted from 0: tier grade 3 gives 2, which opens slots 0 to 2. Without
  // a user the first slot alone counts as open. The value drives the lock icons and the name's
  // alpha here; OnClickSlot does not check it, so the boxes of a closed slot can still be viewed.
  maxSlotNum = user ? user->tierGrade() - 1 : 0;
  for (int i = 0; i < kSlotCount; ++i) {
    goToggleLocks[i]->SetActive(i > maxSlotNum);
    engine::Color color = Palette::Text();
    color.a = i <= maxSlotNum ? 1.0f : 0.8f;
    goToggleNames[i]->SetColor(color);
  }
  // The saved tab has to be restored before OnClickSlot below, which reads the row for
  // nowSelectedTab.
  if (UserInfoManager::Instance()) nowSelectedTab = UserInfoManager::training().nowStampTab;
  for (int i = 0; i < kPageCount; ++i) goTab[i]->SetActive(i == nowSelectedTab);
  nowSelectedSlot = -1;
  OnClickSlot(0);
}

void UI_StampPanel::OnClickTab(int order) {
  for (int i = 0; i < kPageCount; ++i) goTab[i]->SetActive(i == order);
  nowSelectedTab = order;
  // The chosen slot is kept across tabs, and slot 0 stands in when none has been chosen yet.
  // nowSelectedTab must already hold the new tab here, or the boxes of the old one would be drawn
  // again.
  OnClickSlot(nowSelectedSlot < 0 ? 0 : nowSelectedSlot);
  UserInfoManager::training().SetStampTab(order);
}

void UI_StampPanel::OnClickSlot(int order) {
  // Choosing the current slot again does not return early. Tab changes and re-rolls rely on this
  // to redraw the same slot with fresh data.
  if (order != nowSelectedSlot) nowSelectedSlot = order;
  for (int i = 0; i < kSlotCount; ++i) goToggleOns[i]->SetActive(i == nowSelectedSlot);
  StampGradeInfo* row = UserInfoManager::training().GetStampGradeInfo(nowSelectedTab, nowSelectedSlot);
  for (int i = 0; i < kBoxCount; ++i) {
    int managed = UserInfoTraining::GetManagedIdx(nowSelectedSlot, i);
    // A missing row, or one with fewer boxes than the panel shows, yields a default box, so every
    // widget is overwritten and no stamp from the last slot stays on screen.
    StampBoxInfo box = row && i < static_cast<int>(row->boxes.size()) ? row->boxes[i] : StampBoxInfo();
    stampBoxes[i]->Set(box.idx, box, managed, box.isLocked, StampRules::IsUsable(managed));
  }
  RefreshBtn();
}

void UI_StampPanel::OnClickBox(int managedIdx) {
  // A refused toggle changes nothing, so there is nothing to redraw.
  if (!StampRules::ToggleLock(nowSelectedTab, managedIdx)) return;
  StampGradeInfo* row = UserInfoManager::training().GetStampGradeInfo(nowSelectedTab, nowSelectedSlot);
  // The remainder gives the box's place within its slot: managed index 14 leaves 2, the third box.
  // The 6 has to stay equal to kBoxCount.
  int order = managedIdx % 6;
  // The lock state is read back from the record after the toggle rather than assumed. Only the
  // marks need updating, since the stamp itself did not change.
  if (row && order < static_cast<int>(row->boxes.size())) stampBoxes[order]->SetLock(row->boxes[order].isLocked);
  // The price and the count of free boxes come from StampRules::Count, so a changed lock has to
  // refresh the button as well.
  RefreshBtn();
}

void UI_StampPanel::RefreshBtn() {
  StampRules::SlotCount count = StampRules::Count(nowSelectedTab, nowSelectedSlot);
  int price = StampRules::Price(count);
  const UserInfo::User* user = UserInfoManager::user();
  // The button looks available when at least one box is free and the user can pay the price in
  // dice. Without a user it stays shaded. This sets the look alone; a press is judged again by
  // StampRules::Check.
  bool available = count.free > 0 && user && user->IsPurchasable(E_Currency::Dice, price);
  textChangePrice->SetText(std::to_string(price));
  goChangeBtns[0]->SetActive(!available);
  goChangeBtns[1]->SetActive(available);
}

bool UI_StampPanel::OnClickChangeBtn() {
  switch (StampRules::Check(nowSelectedTab, nowSelectedSlot)) {
    case StampRules::ChangeResult::AllLocked:
      StampToast(kAllLockedText);
      return false;
    case StampRules::ChangeResult::CannotPay:
      StampToast(kNoDiceText);
      return false;
    case StampRules::ChangeResult::AskFirst:
      if (Popup_Question* question = PopupManager::question()) {
        // The plasma goes off while the question is open. The first callback re-rolls, which turns
        // it on again once done, and the second just restores it.
        SetPlasma(false);
        question->ShowStampChange([this] { Reroll(); }, [this] { SetPlasma(true); });
      }
      // Returning false ends a held press here, so it cannot go on re-rolling behind the question.
      return false;
    // From Check this result means nothing stands in the way; the re-roll itself happens below.
    case StampRules::ChangeResult::Done:
      break;
  }
  Reroll();
  return true;
}

void UI_StampPanel::Reroll() {
  // The result is tested again because this also runs from the question's callback, some time
  // after Check. On any other result the screen is left as it was.
  if (StampRules::Reroll(nowSelectedTab, nowSelectedSlot) != StampRules::ChangeResult::Done) return;
  // Redraws the boxes with their new stamps and works out the price again before the top bar and
  // the owner's alarm are refreshed.
  OnClickSlot(nowSelectedSlot);
  NeighbourServices::screens().RefreshTopBar();
  SetPlasma(true);
  if (owner) owner->RefreshAlarm();
}

void UI_StampPanel::OnClickInfoBtn() {
  // The popup gets a pointer back to this panel before it is shown. The plasma is turned off below
  // whether or not a popup was obtained.
  if (Popup_StampInfo* info = GrowthPopups::Get(info_, "Popup_StampInfo")) {
    info->trainingPanel = this;
    info->ShowTraining();
  }
  SetPlasma(false);
}

void UI_StampPanel::SetPlasma(bool isOn) {
  goPlasma->SetActive(isOn);
}
