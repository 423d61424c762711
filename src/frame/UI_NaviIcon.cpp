/*
 * Builds a menu button once and lets its owner fill in the label, icon and action later through
 * Set. The badge and the locked cover are separate overlays whose active flags are the only record
 * of their state, so alarmOn and available read them straight back.
 */
#include "frame/UI_NaviIcon.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/ScreenBuilder.h"
#include "ui/UiSprites.h"

void UI_NaviIcon::Build(ScreenBuilder& ui) {
  ui.Root().At(UiAlign::Center).Size(92, 92);
  // The press looks up onClick_ when it happens, so Set may replace the action at any time after
  // Build; before the first Set a press does nothing.
  ui.Button("Button", "", ButtonStyle::Blue).Fill().OnClick([this] {
      if (onClick_) onClick_();
    }).Bind("goButton", goButton).Children([&] {
      ui.Image("Icon", "icon_info").At(UiAlign::Center, 0, 10).Size(46, 46).Raycast(false)
          .Bind("imgIcon", imgIcon);
      ui.Label("Name", "", Palette::kSmallSize).At(UiAlign::Bottom, 0, 4).Size(88, 26)
          .BestFit(12, Palette::kSmallSize).Bind("textName", textName);
    });
  ui.Image("Locked", "panel_dark").Fill(4).Color({0, 0, 0, 0.55f}).Raycast(false)
      .Active(false).Bind("goLocked", goLocked).Children([&] {
        ui.Image("Lock", "icon_lock").At(UiAlign::Center).Size(40, 40).Raycast(false);
      });
  ui.Image("Alarm", "badge").At(UiAlign::TopRight, 4, 4).Size(26, 26).Raycast(false)
      .Active(false).Bind("goAlarm", goAlarm);
}

void UI_NaviIcon::Set(const std::string& label, const std::string& uiSpriteName,
                      std::function<void()> onClick) {
  textName->SetText(label);
  imgIcon->SetSprite(UiSprites::Get(uiSpriteName));
  onClick_ = std::move(onClick);
}

void UI_NaviIcon::SetAlarm(bool isOn) {
  goAlarm->SetActive(isOn);
}

// Changes the look only: the press handler does not check it.
void UI_NaviIcon::SetAvailable(bool isOn) {
  if (goLocked) goLocked->SetActive(!isOn);
}

bool UI_NaviIcon::alarmOn() const {
  return goAlarm->activeSelf();
}

// An icon without a locked cover counts as available.
bool UI_NaviIcon::available() const {
  return !goLocked || !goLocked->activeSelf();
}
