/*
 * Draws the seven-day cycle and, through Show, claims the day that is due. Show and
 * ShowWithoutReward end in the same SetCell loop and differ in where a cell's state comes from:
 * the result of AttendanceRules::Take, or the stored count alone. Cells are numbered 0 to 6 and
 * days 1 to 7. Build has to come first, since SetCell uses the per-cell arrays without null
 * checks.
 */
#include "screens/meta/Popup_Attendance.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "player/AttendanceRules.h"
#include "player/NeighbourServices.h"
#include "player/UserInfoManager.h"
#include "screens/meta/MetaUi.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UI_RewardItem.h"

void Popup_Attendance::Build(ScreenBuilder& ui) {
  ui.Root().Active(false);
  ui.Shade("Shade");
  ui.Panel("Window").At(UiAlign::Center).Size(1200, 470).Title(MetaUi::Text(124019)).Children([&] {
    ui.Button("CloseBtn", "", ButtonStyle::Red).At(UiAlign::TopRight, -10, -8).Size(52, 48)
        .Icon("icon_close", 28).OnClick([this] { OnClickClose(); });
    ui.Row("Days").At(UiAlign::Center, 0, -10).Size(1160, 260).Spacing(12)
        .ChildAlign(engine::TextAnchor::MiddleCenter).Children([&] {
          for (int i = 0; i < kDays; ++i) {
            ui.Object("Day" + std::to_string(i + 1)).Size(150, 250).Children([&] {
              // The build order is the draw order: the glow under the item, the dimming over it.
              // At 158 by 198 the glow leaves a rim of 4 around the 150 by 190 item, which sits 4
              // higher.
              ui.Image("Glow").At(UiAlign::Bottom, 0, 0).Size(158, 198).Color(Palette::Gold())
                  .Raycast(false).Bind("goGlows" + std::to_string(i), goGlows[i]);
              ui.Label("Name", MetaUi::Text(124021, {std::to_string(i + 1)})).At(UiAlign::Top, 0, 0)
                  .Size(150, 40).Bold().TextColor(i == kDays - 1 ? Palette::Gold() : Palette::Text());
              items[i] = ui.Widget<UI_RewardItem>("Item").At(UiAlign::Bottom, 0, 4).Size(150, 190)
                             .object()->GetComponent<UI_RewardItem>();
              ui.NoteBinding("items" + std::to_string(i), items[i]->gameObject());
              ui.Image("Taken").At(UiAlign::Bottom, 0, 4).Size(150, 190).Color({0, 0, 0, 0.5f})
                  .Raycast(false).Bind("goTaken" + std::to_string(i), goTaken[i]);
              anis[i] = MetaUi::AddAnimator(items[i]->gameObject());
            });
          }
        });
    ui.Button("OkBtn", MetaUi::Text(90001), ButtonStyle::Gold).At(UiAlign::Bottom, 0, 22)
        .Size(260, 70).OnClick([this] { OnClickClose(); });
  });
}

void Popup_Attendance::Open() {
  OpenModal({.tap = true});
}

void Popup_Attendance::SetCell(int cell, bool checked, const char* trigger) {
  items[cell]->SetForAttendance({101, AttendanceRules::DayReward(cell + 1)}, checked);
  anis[cell]->SetTrigger(trigger);
  cellTriggers[cell] = trigger;
  // cellTriggers holds strings, so this compares the text and not the pointer. The glow follows
  // the trigger, the dimming follows checked.
  goGlows[cell]->SetActive(cellTriggers[cell] == "reward");
  goTaken[cell]->SetActive(checked);
}

void Popup_Attendance::Show(bool isForce) {
  if (!UserInfoManager::user()) return;
  // A day already paid still goes through OnClickClose, so the event there is logged although the
  // cycle is not drawn.
  if (!isForce && !AttendanceRules::IsDue()) {
    gameObject()->SetActive(true);
    OnClickClose();
    return;
  }
  Open();
  AttendanceRules::Taken taken = AttendanceRules::Take();
  // Read after Take, so that a count changed by the claim reaches the cells.
  int count = UserInfoManager::user()->attendanceCount;
  for (int i = 0; i < kDays; ++i)
    SetCell(i, AttendanceRules::IsChecked(i, count),
            AttendanceRules::TriggerName(AttendanceRules::CellAfterTake(i, taken)));
}

void Popup_Attendance::ShowWithoutReward() {
  if (!UserInfoManager::user()) return;
  Open();
  int count = UserInfoManager::user()->attendanceCount;
  for (int i = 0; i < kDays; ++i)
    SetCell(i, AttendanceRules::IsChecked(i, count),
            AttendanceRules::TriggerName(AttendanceRules::CellWithoutReward(i, count)));
}

void Popup_Attendance::OnClickClose() {
  NeighbourServices::funnelLog().LogNewUserEvent(7, "출석보상");
  CloseModal();
}
