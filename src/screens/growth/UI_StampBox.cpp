/*
 * Draws one stamp box and passes taps on it to the panel that owns it. Set stores the ability, the
 * managed index and the usable flag, then takes one of three looks: closed until a tier, empty, or
 * filled with a status name and value. OnClick reads those stored fields, so it answers for
 * whatever Set was last given. The lock itself is kept elsewhere: the owner changes it and calls
 * SetLock to update the marks.
 */
#include "screens/growth/UI_StampBox.h"

#include "app/SystemManager.h"
#include "data/Database/StatusData.h"
#include "data/DatabaseGacha/StampAbilityData.h"
#include "data/DatabaseTraining/StampData.h"
#include "data/DatabaseUser/UserTierData.h"
#include "data/E_Grade.h"
#include "data/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FrameText.h"
#include "frame/PopupManager.h"
#include "player/RecordTables.h"
#include "screens/growth/UI_StampPanel.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/StyleManager.h"

void UI_StampBox::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(250, 96);
  ui.Button("Box", "", ButtonStyle::Grey).Fill().OnClick([this] { OnClick(); }).Bind("imgBox", imgBox)
      .Children([&] {
        ui.Label("Stamp", "", Palette::kSmallSize).Fill(12, 6, 40, 6).BestFit(12, Palette::kSmallSize)
            .Bind("textStamp", textStamp);
        ui.Image("Lock", "icon_lock").At(UiAlign::Right, -8, 0).Size(30, 30).Raycast(false)
            .Active(false).Bind("imgLock", imgLock);
        ui.Image("LockLine").At(UiAlign::Bottom, 0, 4).Size(220, 4)
            .Color(Palette::Gold()).Raycast(false).Active(false).Bind("goLockLine", goLockLine);
        ui.Image("Check", "icon_dice").At(UiAlign::TopRight, -6, -6).Size(22, 22).Raycast(false)
            .Active(false).Bind("goCheck", goCheck);
      });
}

void UI_StampBox::Set(int abilityIdx, const StampBoxInfo& sbi, int managedIdx, bool isLocked,
                      bool usable) {
  idx = abilityIdx;
  stampManagedIdx = managedIdx;
  isOn = usable;
  // All three marks are cleared up front because the closed and empty looks return early. Without
  // this, a box that was locked on one page would keep its lock when redrawn as empty on another.
  imgLock->SetActive(false);
  goLockLine->SetActive(false);
  goCheck->SetActive(false);
  if (!usable) {
    auto slot = RecordTables::StampSlot(managedIdx);
    // Both lookups can come back null; the condition text is then shown with an empty tier name.
    auto tier = slot ? RecordTables::UserTier(slot->usertier_condition) : nullptr;
    textStamp->SetText(FrameText::Get(kUnlocksAtText, {tier ? FrameText::Get(tier->name_idx) : ""}));
    textStamp->SetColor({1, 0.82f, 0.5f, 1});
    imgBox->SetColor(Palette::Hex(0x2A2F3D));
    return;
  }
  imgBox->SetColor(Palette::Hex(0x3A4560));
  auto ability = sbi.data();
  // Index 0 means no stamp. An index whose ability row is not found gets the same empty look.
  if (idx == 0 || !ability) {
    textStamp->SetText(FrameText::Get(kEmptyText));
    textStamp->SetColor({0.71f, 0.71f, 0.71f, 1});
    return;
  }
  // Without a status row the name is empty and the value is formatted as an integer, so the text
  // still appears.
  auto status = TableDataManager::Exists()
                    ? TableDataManager::Instance()->GetStatusData(static_cast<E_Status>(ability->status_idx))
                    : nullptr;
  std::string name = status ? FrameText::Get(status->name_idx) : "";
  E_DisplayType display = status ? static_cast<E_DisplayType>(status->display_type) : E_DisplayType::integer;
  textStamp->SetText(name + " +" + SystemManager::GetDisplayNumber(sbi.value, display));
  if (StyleManager* style = StyleManager::Instance())
    textStamp->SetColor(style->GetColorByGradeForStamp(static_cast<E_Grade>(sbi.grade)));
  SetLock(isLocked);
}

void UI_StampBox::OnClick() {
  // Taps on an open but empty box do nothing, as there is no stamp to lock. A closed box gets past
  // this test, whatever its index, and shows the tier message below.
  if (idx == 0 && isOn) return;
  if (!isOn) {
    if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(kTierTooLowText);
    return;
  }
  // The box does not flip its own marks here, because the owner may refuse the change.
  if (owner) owner->OnClickBox(stampManagedIdx);
}

void UI_StampBox::SetLock(bool isLocked) {
  bool filled = idx != 0;
  imgLock->SetActive(isLocked && filled);
  goLockLine->SetActive(isLocked && filled);
  // The lock marks and this one are opposites on a filled box: locked shows the lock and its line,
  // unlocked shows the check object.
  goCheck->SetActive(!isLocked);
}
