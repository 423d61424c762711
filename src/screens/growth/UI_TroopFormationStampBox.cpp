/*
 * Draws one stamp slot as a button and passes its taps on. Build has to run first, since Set and
 * SetNull write straight to the parts it binds. Both repaint the slot's colour, text and marks,
 * and store the slot number that OnClick later hands to the owning panel. OnClick repaints nothing
 * itself, so a changed lock shows once the box is set again.
 */
#include "screens/growth/UI_TroopFormationStampBox.h"

#include "app/SystemManager.h"
#include "core/E_DisplayType.h"
#include "data/Database/StatusData.h"
#include "data/DatabaseGacha/StampAbilityData.h"
#include "data/E_Grade.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "screens/growth/UI_TroopFormationDescription.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/StyleManager.h"

void UI_TroopFormationStampBox::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(142, 42);
  ui.Button("Box", "", ButtonStyle::Grey).Fill().OnClick([this] { OnClick(); }).Bind("imgBox", imgBox)
      .Children([&] {
        // The right inset of 26 is the lock icon's width of 22 plus its distance of 4 from the
        // edge, so the text stops where the icon begins.
        ui.Label("Stamp", "", 15).Fill(6, 2, 26, 2).BestFit(9, 15).Bind("textStamp", textStamp);
        ui.Image("Lock", "icon_lock").At(UiAlign::Right, -4, 0).Size(22, 22).Raycast(false)
            .Active(false).Bind("goLock", goLock);
        ui.Image("LockLine").At(UiAlign::Bottom, 0, 3).Size(126, 3).Color(Palette::Gold())
            .Raycast(false).Active(false).Bind("goLockLine", goLockLine);
        ui.Image("Target", "icon_dice").At(UiAlign::Right, -4, 0).Size(18, 18).Raycast(false)
            .Active(false).Bind("goTarget", goTarget);
      });
}

void UI_TroopFormationStampBox::Set(const StampBoxInfo& info, bool canChange, int o) {
  order = o;
  gameObject()->SetActive(true);
  imgBox->SetColor(Palette::Hex(0x3A4560));
  auto ability = info.data();
  // Without an ability, the tables or a status row the box still shows: the name is empty and the
  // value is formatted as an integer.
  auto status = ability && TableDataManager::Exists()
                    ? TableDataManager::Instance()->GetStatusData(static_cast<E_Status>(ability->status_idx))
                    : nullptr;
  std::string name = status ? FrameText::Get(status->name_idx) : "";
  E_DisplayType display =
      status ? static_cast<E_DisplayType>(status->display_type) : E_DisplayType::integer;
  textStamp->SetText(name + " " + SystemManager::GetDisplayNumber(info.value, display));
  if (StyleManager* style = StyleManager::Instance())
    textStamp->SetColor(style->GetColorByGradeForStamp(static_cast<E_Grade>(info.grade)));
  SetLock(info.isLocked);
  // The lock icon shows for a locked stamp even when no change is possible; the line and the dice
  // also need canChange. The dice goes to unlocked stamps only, as it shares the lock's place.
  goLockLine->SetActive(canChange && info.isLocked);
  SetTarget(canChange && !info.isLocked);
}

void UI_TroopFormationStampBox::SetNull(bool, int o) {
  order = o;
  gameObject()->SetActive(true);
  imgBox->SetColor(Palette::Hex(0x2A2F3D));
  textStamp->SetText(FrameText::Get(kEmptyText));
  textStamp->SetColor({0.38f, 0.38f, 0.38f, 1});
  // Clears the marks an earlier Set may have left on this box.
  goLockLine->SetActive(false);
  SetTarget(false);
  SetLock(false);
}

void UI_TroopFormationStampBox::ShowAni() {
  lastTrigger = "open";
}

void UI_TroopFormationStampBox::SetTarget(bool isOn) {
  goTarget->SetActive(isOn);
}

void UI_TroopFormationStampBox::SetLock(bool isOn) {
  goLock->SetActive(isOn);
}

void UI_TroopFormationStampBox::OnClick() {
  if (owner) owner->OnClickLock(order);
}
