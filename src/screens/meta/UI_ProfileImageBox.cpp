/*
 * Builds one portrait cell and keeps its cover, picture and mark in step with the unlocked and
 * selected flags. Build must run first, because it binds the widget pointers that Set and Select
 * write through without a null check. Set loads the whole state, Select changes only the mark, and
 * a tap goes out to the picker.
 */
#include "screens/meta/UI_ProfileImageBox.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "frame/PopupManager.h"
#include "screens/meta/IProfileImagePicker.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UiPortrait.h"

void UI_ProfileImageBox::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(150, 150).Bind("rt", rt);
  ui.Button("Btn", "", ButtonStyle::Grey).Fill().OnClick([this] { OnClick(); }).Children([&] {
    ui.Image("Illust", "silhouette_1").Fill(10).Raycast(false).Bind("imgIllust", imgIllust);
    ui.Image("Black", "panel_dark").Fill(10).Color({0, 0, 0, 0.65f}).Raycast(false)
        .Bind("goBlack", goBlack).Children([&] {
          ui.Image("Lock", "icon_lock").At(UiAlign::Center).Size(56, 56).Raycast(false);
        });
    ui.Image("NoneSelected", "panel").Fill().Color({1, 1, 1, 0.0f}).Raycast(false)
        .Bind("goNoneSelected", goNoneSelected);
    ui.Image("Selected", "icon_check").At(UiAlign::TopRight, -6, -6).Size(44, 44)
        .Color(Palette::Good()).Raycast(false).Bind("goSelected", goSelected);
  });
}

void UI_ProfileImageBox::ShowMark(bool selected) {
  isSelected = selected;
  goNoneSelected->SetActive(!selected);
  goSelected->SetActive(selected);
}

void UI_ProfileImageBox::Set(const std::string& imageName, bool unlocked, bool selected,
                             IProfileImagePicker* picker) {
  // The picker is kept as a plain pointer and not owned here; a null one just makes taps on an
  // unlocked cell do nothing.
  popup = picker;
  path = imageName;
  isOn = unlocked;
  goBlack->SetActive(!unlocked);
  imgIllust->SetSprite(UiPortrait::Face(path));
  ShowMark(selected);
}

void UI_ProfileImageBox::Select(bool selected) {
  // A locked cell can only lose its mark (the current portrait became locked).
  if (!isOn && selected) return;
  ShowMark(selected);
}

void UI_ProfileImageBox::OnClick() {
  if (!isOn) {
    if (PopupManager* popups = PopupManager::Instance()) popups->ToastMessage(kLockedText);
    return;
  }
  // The tap does not touch the mark itself; that changes only when Set or Select is called.
  if (popup) popup->OnClickItem(path);
}
